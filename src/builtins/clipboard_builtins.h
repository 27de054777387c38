#pragma once
// The clipboard built-ins: the clipboard's text and replacing it.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int ClipGetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ClipPutBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
