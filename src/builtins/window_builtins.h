#pragma once
// The built-ins that test and change one window found by title and text: existence, activity,
// activation, closing, ending its program, showing, moving, retitling, topmost; and the title
// of the engine's own host window.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int WinExistsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinActiveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinActivateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                       Variant& result);
int WinCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinKillBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
// WINSETSTATE and WINSHOW.
int WinSetStateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                       Variant& result);
int WinMoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int WinSetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                       Variant& result);
int WinSetOnTopBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                       Variant& result);
int HostWinGetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);
int HostWinSetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);

}  // namespace tavrix
