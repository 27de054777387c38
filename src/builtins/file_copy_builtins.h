#pragma once
// FILECOPY and FILEMOVE: every file a pattern matches, to names made from a destination pattern;
// FILEINSTALL: one file copied the same way.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileCopyBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileMoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileInstallBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
