#pragma once
// The mouse built-ins: clicks, presses, moves, drags and wheel turns injected into the system's
// input stream, and the pointer's position and cursor.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int MouseClickBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MouseDoubleClickBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result);
int MouseDownBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MouseUpBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MouseMoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MouseClickDragBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int MouseWheelBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MouseGetPosBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int MouseGetCursorBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
