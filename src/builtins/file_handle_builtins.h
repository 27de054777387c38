/*
 * Declarations only: every built-in here has the same signature, taking the engine context, the
 * script's arguments and the Variant to fill, and returning an int, so the registry can hold them
 * all alike.
 */
#pragma once
// Built-ins over the engine's FileHandleTable: FILEOPEN, FILECLOSE, FILEREADLINE, FILEREAD,
// FILEWRITELINE, FILEWRITE, FILEFINDFIRSTFILE and FILEFINDNEXTFILE.

#include "engine/builtin_registry.h"

namespace tavrix {

// The result is written through `result`; the int return is separate from the script-visible
// value.
int FileOpenBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileReadLineBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileReadBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileWriteLineBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileWriteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileFindFirstFileBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                             Variant& result);
int FileFindNextFileBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
