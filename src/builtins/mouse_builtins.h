#pragma once
// The mouse built-ins: clicks, presses, moves, drags and wheel turns injected into the system's
// input stream, and the pointer's position and cursor.

#include "engine/builtin_registry.h"

namespace tavrix {

int MouseClickBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MouseDoubleClickBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result);
int MouseDownBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MouseUpBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MouseMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MouseClickDragBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int MouseWheelBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MouseGetPosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int MouseGetCursorBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);

}  // namespace tavrix
