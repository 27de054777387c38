#pragma once
// The built-ins that read one window found by title and text: title, child texts, child
// classes, position, client size, handle and state.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int WinGetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinGetTextBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinGetClassListBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);
int WinGetPosBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinGetClientSizeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);
int WinGetHandleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                        Variant& result);
int WinGetStateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
