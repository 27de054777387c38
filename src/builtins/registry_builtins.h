#pragma once
// REGREAD, REGWRITE, REGDELETE, REGENUMKEY and REGENUMVAL over the engine's registry port.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int RegReadBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RegWriteBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RegDeleteBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RegEnumKeyBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RegEnumValBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
