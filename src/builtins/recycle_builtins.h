#pragma once
// FILERECYCLE and FILERECYCLEEMPTY over the system's recycle bin.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileRecycleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileRecycleEmptyBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
