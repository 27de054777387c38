#pragma once
// HOTKEYSET: script hotkeys that run a user function when pressed during the run.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int HotkeySetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
