#pragma once
// Programs and processes: RUN, RUNWAIT, RUNASSET, PROCESSEXISTS, PROCESSCLOSE, PROCESSWAIT,
// PROCESSWAITCLOSE, PROCESSSETPRIORITY, SHUTDOWN and ISADMIN over the engine's process port.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int RunBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RunWaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int RunAsSetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProcessExistsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProcessCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProcessWaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int ProcessWaitCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);
int ProcessSetPriorityBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                              Variant& result);
int ShutdownBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int IsAdminBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
