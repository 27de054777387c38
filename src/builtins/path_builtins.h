/*
 * Declares the path and file built-ins defined in path_builtins.cpp, all sharing the common
 * built-in signature. Each writes its outcome into the result Variant, mostly 1 or 0. FILEGETSIZE
 * and FILEGETATTRIB write a value, and on failure also set the script error.
 */
#pragma once
// Built-ins on paths: FILEEXISTS, FILEDELETE, FILECHANGEDIR, DIRCREATE, DIRREMOVE, DIRCOPY,
// DIRMOVE, FILEGETSIZE, FILEGETATTRIB and FILESETATTRIB.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileExistsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileDeleteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileChangeDirBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int DirCreateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DirRemoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DirCopyBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
// When the destination is new and on the same volume, this is a rename. Otherwise it copies, then
// removes the source.
int DirMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileGetSizeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int FileGetAttribBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int FileSetAttribBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
