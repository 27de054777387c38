#pragma once
// String built-ins that look for text inside a text: STRINGINSTR, STRINGREPLACE and
// STRINGSPLIT. Matching without regard to case uses the system's ANSI lower-casing.

#include "engine/builtin_registry.h"

namespace tavrix {

int StringInStrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringReplaceBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringSplitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
