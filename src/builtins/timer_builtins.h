#pragma once
// TIMERINIT/TIMERSTART and TIMERDIFF/TIMERSTOP: time stamps on the high-resolution counter.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int TimerInitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int TimerDiffBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
