#pragma once
// The pixel built-ins: the colour at a point, a search for a colour in a rectangle and the
// checksum of a rectangle, in screen coordinates or, with PixelCoordMode 0, relative to the
// foreground window.

#include "engine/builtin_registry.h"

namespace tavrix {

int PixelGetColorBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);
int PixelSearchBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int PixelChecksumBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result);

}  // namespace tavrix
