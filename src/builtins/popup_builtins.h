#pragma once
// Message boxes, the tooltip and tray balloons.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int MsgBoxBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ToolTipBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int TrayTipBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
