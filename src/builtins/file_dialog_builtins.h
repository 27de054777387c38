#pragma once
// FILEOPENDIALOG, FILESAVEDIALOG and FILESELECTFOLDER: the system's file dialogs and its folder
// browser.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileOpenDialogBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int FileSaveDialogBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int FileSelectFolderBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);

}  // namespace tavrix
