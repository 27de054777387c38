#pragma once
// Built-ins that reach into the engine: BREAK, CALL, EVAL, ADLIBENABLE and ADLIBDISABLE.

#include "engine/builtin_registry.h"

namespace tavrix {

int BreakBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int CallFunctionBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int EvalBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int AdLibEnableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int AdLibDisableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
