#pragma once
// ENVGET, ENVSET and ENVUPDATE over the process environment that the lexer's "%name%"
// expansion reads too.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int EnvGetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int EnvSetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int EnvUpdateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
