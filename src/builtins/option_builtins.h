#pragma once
// OPT and SARVIKSETOPTION: set one engine option, give back its previous value.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int OptionBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
