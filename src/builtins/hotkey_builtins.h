#pragma once
// HOTKEYSET: script hotkeys that run a user function when pressed during the run.

#include "engine/builtin_registry.h"

namespace tavrix {

int HotkeySetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
