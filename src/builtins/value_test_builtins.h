#pragma once
// The built-ins that look at values and variables: the kind tests, UBOUND, SETERROR and
// ISDECLARED.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int IsArrayBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IsStringBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IsIntBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IsFloatBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IsNumberBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int UBoundBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int SetErrorBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IsDeclaredBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
