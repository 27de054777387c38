#pragma once
// Built-ins on paths: FILEEXISTS, FILEDELETE, FILECHANGEDIR, DIRCREATE, DIRREMOVE, DIRCOPY,
// DIRMOVE, FILEGETSIZE, FILEGETATTRIB and FILESETATTRIB.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileExistsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileDeleteBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileChangeDirBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int DirCreateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DirRemoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DirCopyBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DirMoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileGetSizeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int FileGetAttribBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int FileSetAttribBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
