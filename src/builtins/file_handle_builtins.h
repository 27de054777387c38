#pragma once
// Built-ins over the engine's FileHandleTable: FILEOPEN, FILECLOSE, FILEREADLINE, FILEREAD,
// FILEWRITELINE, FILEWRITE, FILEFINDFIRSTFILE and FILEFINDNEXTFILE.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileOpenBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileReadLineBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileReadBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileWriteLineBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileWriteBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileFindFirstFileBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                             Variant& result);
int FileFindNextFileBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
