/*
 * Declarations of the built-ins that test a value's kind, read an array dimension's size, set the
 * error value and report a variable's scope.
 */
#pragma once
// The built-ins that look at values and variables: the kind tests, UBOUND, SETERROR and
// ISDECLARED.

#include "engine/builtin_registry.h"

namespace tavrix {

int IsArrayBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IsStringBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
// Integer and float split Numbers by whether the value is finite and whole, so 3.0 counts as an
// integer and infinity as a float.
int IsIntBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IsFloatBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IsNumberBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int UBoundBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int SetErrorBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IsDeclaredBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
