/*
 * Each declaration has the shared built-in signature: the engine's context, the script's arguments
 * and a result to set. The definitions return 1 when the script must stop, after a fatal report or
 * because the run is stopping, and 0 otherwise, with soft failures shown through the result and
 * the error value.
 */
#pragma once
// Programs and processes: RUN, RUNWAIT, RUNASSET, PROCESSEXISTS, PROCESSCLOSE, PROCESSWAIT,
// PROCESSWAITCLOSE, PROCESSSETPRIORITY, SHUTDOWN and ISADMIN over the engine's process port.

#include "engine/builtin_registry.h"

namespace tavrix {

int RunBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RunWaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int RunAsSetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProcessExistsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProcessCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProcessWaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int ProcessWaitCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);
int ProcessSetPriorityBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result);
int ShutdownBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int IsAdminBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
