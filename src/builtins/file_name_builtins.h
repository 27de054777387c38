#pragma once
// FILEGETSHORTNAME, FILEGETLONGNAME and FILEGETVERSION: what the host knows a file by.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileGetShortNameBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);
int FileGetLongNameBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);
int FileGetVersionBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
