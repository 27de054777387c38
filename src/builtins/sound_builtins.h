#pragma once
// Sound files, the wave output's volume and the CD tray, through the media control interface.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int SoundPlayBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int SoundSetWaveVolumeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                              Variant& result);
int CdTrayBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
