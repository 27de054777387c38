#pragma once
// String built-ins that look for text inside a text: STRINGINSTR, STRINGREPLACE and
// STRINGSPLIT. Matching without regard to case uses the system's ANSI lower-casing.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int StringInStrBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int StringReplaceBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int StringSplitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
