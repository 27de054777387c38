#pragma once
// Input blocking, memory statistics and downloading a URL to a file.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int BlockInputBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MemGetStatsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int UrlDownloadToFileBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                             Variant& result);

}  // namespace tavrix
