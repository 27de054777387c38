#pragma once
// String built-ins that answer 1 or 0 for the form of a text: STRINGISFLOAT, STRINGISINT and
// the character-class tests STRINGISALPHA, STRINGISALNUM, STRINGISLOWER, STRINGISUPPER,
// STRINGISDIGIT, STRINGISXDIGIT, STRINGISSPACE and STRINGISASCII.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int StringIsFloatBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsIntBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringIsAlphaBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsAlnumBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsLowerBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsUpperBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsDigitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsXDigitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int StringIsSpaceBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsAsciiBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
