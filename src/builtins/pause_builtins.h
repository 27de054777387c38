#pragma once
// DELAY pauses with the run loop alive (messages, script hotkeys, AdLib); WAIT blocks the
// script thread for an exact pause.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int DelayBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
