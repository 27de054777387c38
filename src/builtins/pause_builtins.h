#pragma once
// DELAY pauses with the run loop alive (messages, script hotkeys, AdLib); WAIT blocks the
// script thread for an exact pause.

#include "engine/builtin_registry.h"

namespace tavrix {

int DelayBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
