#pragma once
// Input blocking, memory statistics and downloading a URL to a file.

#include "engine/builtin_registry.h"

namespace tavrix {

int BlockInputBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MemGetStatsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int UrlDownloadToFileBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                             Variant& result);

}  // namespace tavrix
