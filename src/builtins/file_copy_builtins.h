#pragma once
// FILECOPY and FILEMOVE: every file a pattern matches, to names made from a destination pattern;
// FILEINSTALL: one file copied the same way.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileCopyBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileInstallBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
