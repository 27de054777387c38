#pragma once
// SEND, KEYSEND, KEYDOWN and KEYUP: keys through the engine's KeySender.

#include "engine/builtin_registry.h"

namespace tavrix {

class KeySender;

// The engine's sender with the settings the options give it now.
KeySender& SenderWithOptions(BuiltinContext& context);

int SendBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int KeySendBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int KeyDownBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int KeyUpBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
