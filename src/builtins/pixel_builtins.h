#pragma once
// The pixel built-ins: the colour at a point, a search for a colour in a rectangle and the
// checksum of a rectangle, in screen coordinates or, with PixelCoordMode 0, relative to the
// foreground window.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int PixelGetColorBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);
int PixelSearchBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int PixelChecksumBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
