#pragma once
// FILECREATESHORTCUT and FILEGETSHORTCUT: shell links written and read.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int FileCreateShortcutBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                              Variant& result);
int FileGetShortcutBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);

}  // namespace tavrix
