#pragma once
// Built-ins that reach into the engine: BREAK, CALL, EVAL, ADLIBENABLE and ADLIBDISABLE.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int BreakBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int CallFunctionBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int EvalBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int AdLibEnableBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int AdLibDisableBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
