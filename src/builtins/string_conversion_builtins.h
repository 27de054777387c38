#pragma once
// Built-ins that convert between texts, character codes and numbers: ASC, CHR, HEX, DEC,
// NUMBER and STRING.

#include "engine/builtin_registry.h"

namespace tavrix {

int AscBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ChrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int HexBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DecBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int NumberBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
