#pragma once
// The built-ins that read one window found by title and text: title, child texts, child
// classes, position, client size, handle and state.

#include "engine/builtin_registry.h"

namespace tavrix {

int WinGetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinGetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinGetClassListBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);
int WinGetPosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int WinGetClientSizeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);
int WinGetHandleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result);
int WinGetStateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
