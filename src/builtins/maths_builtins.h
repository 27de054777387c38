#pragma once
// The mathematical built-ins: functions of one number, INT, MOD, ROUND and RANDOM.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int AbsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int SinBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int CosBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int TanBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int AsinBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int AcosBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int AtanBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ExpBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int LogBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int SqrtBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IntBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ModBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RoundBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RandomBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
