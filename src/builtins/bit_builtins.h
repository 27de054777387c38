#pragma once
// The bit built-ins: AND, OR and XOR over any number of values, the complement and the shift,
// all on 32-bit integers.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int BitAndBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int BitOrBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int BitXorBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int BitNotBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int BitShiftBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
