#pragma once
// FILEGETTIME and FILESETTIME: a file's modified, created or accessed time in local time.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileGetTimeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileSetTimeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
