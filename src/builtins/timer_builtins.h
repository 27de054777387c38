#pragma once
// TIMERINIT/TIMERSTART and TIMERDIFF/TIMERSTOP: time stamps on the high-resolution counter.

#include "engine/builtin_registry.h"

namespace tavrix {

int TimerInitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int TimerDiffBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
