/*
 * Declares the maths built-ins, whose parameter types come from the included registry header. Each
 * takes the engine context, the script's arguments and a Variant that receives the value, and
 * returns an int status. They share this signature with the mouse, path and option built-ins in
 * this document.
 */
#pragma once
// The mathematical built-ins: functions of one number, INT, MOD, ROUND and RANDOM.

#include "engine/builtin_registry.h"

namespace tavrix {

// Where other built-ins here show their definitions, 0 follows a normal call, 1 follows
// ReportError, and lesser failures only set the script error through SetError.
int AbsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int SinBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int CosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int TanBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int AsinBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int AcosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int AtanBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ExpBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int LogBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int SqrtBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IntBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ModBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RoundBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RandomBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
