#pragma once
// FILEOPENDIALOG and FILESAVEDIALOG: the system's file dialogs.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileOpenDialogBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int FileSaveDialogBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
