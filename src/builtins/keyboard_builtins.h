#pragma once
// SEND, KEYSEND, KEYDOWN and KEYUP: keys through the engine's KeySender.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int SendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int KeySendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int KeyDownBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int KeyUpBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
