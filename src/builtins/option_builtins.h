#pragma once
// OPT and SARVIKSETOPTION: set one engine option, give back its previous value.

#include "engine/builtin_registry.h"

namespace tavrix {

int OptionBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
