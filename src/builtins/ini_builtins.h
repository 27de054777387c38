#pragma once
// INIREAD, INIWRITE and INIDELETE: INI files through the host's profile functions.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int IniReadBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IniWriteBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IniDeleteBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
