#pragma once
// STRINGFORMAT: a printf-style format filled with up to 32 values.

#include "engine/builtin_registry.h"

namespace tavrix {

int StringFormatBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result);

}  // namespace tavrix
