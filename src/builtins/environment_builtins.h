#pragma once
// ENVGET, ENVSET and ENVUPDATE over the process environment that the lexer's "%name%"
// expansion reads too.

#include "engine/builtin_registry.h"

namespace tavrix {

int EnvGetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int EnvSetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int EnvUpdateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
