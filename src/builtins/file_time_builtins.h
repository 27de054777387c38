#pragma once
// FILEGETTIME and FILESETTIME: a file's modified, created or accessed time in local time.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileGetTimeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileSetTimeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
