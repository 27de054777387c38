#pragma once
// Message boxes, the tooltip and tray balloons.

#include "engine/builtin_registry.h"

namespace tavrix {

int MsgBoxBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ToolTipBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int TrayTipBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
