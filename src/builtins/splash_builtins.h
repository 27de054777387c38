#pragma once
// The splash window (a text or a picture) and the progress window.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int SplashTextOnBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int SplashImageOnBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int SplashOffBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProgressOnBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProgressSetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProgressOffBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
