#pragma once
// FILERECYCLE and FILERECYCLEEMPTY over the system's recycle bin.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileRecycleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileRecycleEmptyBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
