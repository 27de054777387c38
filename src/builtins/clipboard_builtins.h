#pragma once
// The clipboard built-ins: the clipboard's text and replacing it.

#include "engine/builtin_registry.h"

namespace tavrix {

int ClipGetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ClipPutBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
