#pragma once
// FILEGETSHORTNAME, FILEGETLONGNAME and FILEGETVERSION: what the host knows a file by.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileGetShortNameBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);
int FileGetLongNameBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);
int FileGetVersionBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
