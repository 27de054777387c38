#pragma once
// SEND, KEYSEND, KEYDOWN and KEYUP: keys through the engine's KeySender.

#include "builtins/builtin_handlers.h"

namespace tavrix {

class KeySender;

// The engine's sender with the settings the options give it now.
KeySender& SenderWithOptions(ScriptEngine& engine);

int SendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int KeySendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int KeyDownBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int KeyUpBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
