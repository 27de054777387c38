#pragma once
// Built-ins that reach past one window's frame: choosing a menu bar command, the caret of the
// foreground window, and minimising every window through the taskbar.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int WinMenuSelectItemBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                             Variant& result);
int WinGetCaretPosBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int WinMinimizeAllBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int WinMinimizeAllUndoBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                              Variant& result);

}  // namespace tavrix
