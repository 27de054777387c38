#pragma once
// STRINGFORMAT: a printf-style format filled with up to 32 values.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int StringFormatBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                        Variant& result);

}  // namespace tavrix
