#pragma once
// String built-ins that cut, trim, re-case and re-space a text: STRINGLEN, STRINGLEFT,
// STRINGRIGHT, STRINGMID, STRINGTRIMLEFT, STRINGTRIMRIGHT, STRINGLOWER, STRINGUPPER,
// STRINGSTRIPCR, STRINGADDCR and STRINGSTRIPWS. Positions in scripts count from 1.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int StringLenBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringLeftBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringRightBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringMidBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringTrimLeftBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int StringTrimRightBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);
int StringLowerBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringUpperBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringStripCrBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringAddCrBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringStripWsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
