#pragma once
// String built-ins that cut, trim, re-case and re-space a text: STRINGLEN, STRINGLEFT,
// STRINGRIGHT, STRINGMID, STRINGTRIMLEFT, STRINGTRIMRIGHT, STRINGLOWER, STRINGUPPER,
// STRINGSTRIPCR, STRINGADDCR and STRINGSTRIPWS. Positions in scripts count from 1.

#include "engine/builtin_registry.h"

namespace tavrix {

int StringLenBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringLeftBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringRightBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringMidBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringTrimLeftBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int StringTrimRightBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);
int StringLowerBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringUpperBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringStripCrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringAddCrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringStripWsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
