#pragma once
// The drive built-ins: drive lists, types, states, space, volume facts and labels, and network
// drive connections.

#include "builtins/builtin_handlers.h"

namespace tavrix {

int DriveGetDriveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveGetTypeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveStatusBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveSpaceFreeBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int DriveSpaceTotalBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result);
int DriveGetFileSystemBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                              Variant& result);
int DriveGetLabelBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveGetSerialBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                          Variant& result);
int DriveSetLabelBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveMapAddBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveMapDelBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);
int DriveMapGetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
