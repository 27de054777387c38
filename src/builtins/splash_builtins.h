#pragma once
// The splash window (a text or a picture) and the progress window.

#include "engine/builtin_registry.h"

namespace tavrix {

int SplashTextOnBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int SplashImageOnBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int SplashOffBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProgressOnBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProgressSetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProgressOffBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
