#pragma once
// The control built-ins: clicking, focusing, sending keys to, reading and setting the text of,
// moving, showing, hiding, enabling and disabling one control of a window found by title and
// text; the name of the focused control; a status bar part's text; and CONTROLCOMMAND's
// commands for buttons, lists, combo boxes, tab and edit controls.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int ControlClickBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ControlFocusBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ControlSetTextBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int ControlGetTextBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int ControlGetPosBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int ControlMoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ControlEnableBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int ControlDisableBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int ControlShowBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ControlHideBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ControlSendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ControlGetFocusBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);
int StatusBarGetTextBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);
// In control_command.cpp.
int ControlCommandBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
