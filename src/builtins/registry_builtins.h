#pragma once
// REGREAD, REGWRITE, REGDELETE, REGENUMKEY and REGENUMVAL over the engine's registry port.

#include "engine/builtin_registry.h"

namespace tavrix {

int RegReadBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RegWriteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RegDeleteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RegEnumKeyBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RegEnumValBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
