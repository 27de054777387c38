#pragma once
// INIREAD, INIWRITE and INIDELETE: INI files through the host's profile functions.

#include "engine/builtin_registry.h"

namespace tavrix {

int IniReadBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IniWriteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IniDeleteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
