#pragma once
// The bit built-ins: AND, OR and XOR over any number of values, the complement and the shift,
// all on 32-bit integers.

#include "engine/builtin_registry.h"

namespace tavrix {

int BitAndBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int BitOrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int BitXorBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int BitNotBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int BitShiftBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
