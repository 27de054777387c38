#pragma once
// The drive built-ins: drive lists, types, states, space, volume facts and labels, and network
// drive connections.

#include <cstdint>

#include "builtins/builtin_handlers.h"
#include "platform/drives.h"

namespace tavrix {

// DRIVEMAPADD's error value for a failed connection: 2 access denied, 3 device in use, 4 invalid
// device, 5 share not found, 6 invalid password, 1 anything else.
int32_t DriveMapErrorValue(ConnectStatus status);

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
