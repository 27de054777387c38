#pragma once
// Built-ins that convert between texts, character codes and numbers: ASC, CHR, HEX, DEC,
// NUMBER and STRING.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int AscBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ChrBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int HexBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DecBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int NumberBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
