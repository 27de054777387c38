#pragma once
// FILECREATESHORTCUT and FILEGETSHORTCUT: shell links written and read.

#include "engine/builtin_registry.h"

namespace tavrix {

int FileCreateShortcutBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result);
int FileGetShortcutBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);

}  // namespace tavrix
