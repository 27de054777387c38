#pragma once
// The built-ins that test and change one window found by title and text: existence, activity,
// activation, closing, ending its program, showing, moving, retitling, topmost; and the title
// of the engine's own host window.

#include "engine/builtin_registry.h"

namespace tavrix {

int WinExistsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinActiveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinActivateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result);
int WinCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinKillBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
// WINSETSTATE and WINSHOW.
int WinSetStateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result);
int WinMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinSetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result);
int WinSetOnTopBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result);
int HostWinGetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);
int HostWinSetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);

}  // namespace tavrix
