#pragma once
// Sound files, the wave output's volume and the CD tray, through the media control interface.

#include "engine/builtin_registry.h"

namespace tavrix {

int SoundPlayBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int SoundSetWaveVolumeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result);
int CdTrayBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
