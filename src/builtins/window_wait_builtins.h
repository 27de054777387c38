#pragma once
// The built-ins that wait for a window to appear, close, become active or stop being active.

#include "engine/builtin_registry.h"

namespace tavrix {

int WinWaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinWaitCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result);
int WinWaitActiveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int WinWaitNotActiveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
