#pragma once
// The built-ins that wait for a window to appear, close, become active or stop being active.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int WinWaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinWaitCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                        Variant& result);
int WinWaitActiveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int WinWaitNotActiveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
