#pragma once
// Built-ins that reach past one window's frame: choosing a menu bar command, the caret of the
// foreground window, and minimising every window through the taskbar.

#include "engine/builtin_registry.h"

namespace tavrix {

int WinMenuSelectItemBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                             Variant& result);
int WinGetCaretPosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int WinMinimizeAllBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int WinMinimizeAllUndoBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result);

}  // namespace tavrix
