/*
 * Declares the STRINGIS built-ins, each with the common built-in signature and none using its
 * context. All of them put 1 or 0 in the result. STRINGISINT and STRINGISFLOAT answer 0 for the
 * empty text, while the character-class tests answer 1.
 */
#pragma once
// String built-ins that answer 1 or 0 for the form of a text: STRINGISFLOAT, STRINGISINT and
// the character-class tests STRINGISALPHA, STRINGISALNUM, STRINGISLOWER, STRINGISUPPER,
// STRINGISDIGIT, STRINGISXDIGIT, STRINGISSPACE and STRINGISASCII.

#include "engine/builtin_registry.h"

namespace tavrix {

// Needs exactly one decimal point and at least one digit after an optional sign, so "5." and "-.5"
// pass but "1e3" does not.
int StringIsFloatBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
// Needs at least one digit after an optional sign and nothing else, so "+7" passes but "+" and
// "7.0" do not.
int StringIsIntBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int StringIsAlphaBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsAlnumBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsLowerBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsUpperBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsDigitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int StringIsXDigitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int StringIsSpaceBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
// Passes only when every byte is below 0x80.
int StringIsAsciiBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
