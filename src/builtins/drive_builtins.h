#pragma once
// The drive built-ins: drive lists, types, states, space, volume facts and labels, and network
// drive connections.

#include <cstdint>

#include "engine/builtin_registry.h"
#include "platform/drives.h"

namespace tavrix {

// DRIVEMAPADD's error value for a failed connection: 2 access denied, 3 device in use, 4 invalid
// device, 5 share not found, 6 invalid password, 1 anything else.
int32_t DriveMapErrorValue(ConnectStatus status);

int DriveGetDriveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveGetTypeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveStatusBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveSpaceFreeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int DriveSpaceTotalBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result);
int DriveGetFileSystemBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result);
int DriveGetLabelBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveGetSerialBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result);
int DriveSetLabelBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveMapAddBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveMapDelBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);
int DriveMapGetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result);

}  // namespace tavrix
