#pragma once
// FILEOPENDIALOG, FILESAVEDIALOG and FILESELECTFOLDER: the system's file dialogs and its folder
// browser.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileOpenDialogBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int FileSaveDialogBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int FileSelectFolderBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
