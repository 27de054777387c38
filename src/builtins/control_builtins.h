#pragma once
// The control built-ins: clicking, focusing, sending keys to, reading and setting the text of,
// moving, showing, hiding, enabling and disabling one control of a window found by title and
// text; the name of the focused control; a status bar part's text; and CONTROLCOMMAND's
// commands for buttons, lists, combo boxes, tab and edit controls.

#include "engine/builtin_registry.h"

namespace tavrix {

int ControlClickBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ControlFocusBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ControlSetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int ControlGetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int ControlGetPosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int ControlMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ControlEnableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int ControlDisableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int ControlShowBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ControlHideBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ControlSendBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ControlGetFocusBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);
int StatusBarGetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);
// In control_command.cpp.
int ControlCommandBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
