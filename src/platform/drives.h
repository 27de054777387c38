#pragma once
// Drives and network drive connections as the drive built-ins need them. Every call takes a
// root path such as "C:\" and keeps the system's critical-error boxes off while it runs, so a
// missing disk never stops a script with a question. Each build links exactly one
// implementation: win32/drives.cpp (the system calls) or posix/drives.cpp (the native build has
// no drive letters: every drive is missing and every connection fails).

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix {

enum class DriveKind { kNoRoot, kUnknown, kRemovable, kFixed, kNetwork, kCdrom, kRamDisk };

enum class DriveState { kReady, kInvalid, kReadOnly, kNotReady, kUnknown };

struct VolumeFacts {
  std::string label;
  uint32_t serial = 0;
  std::string fileSystem;
};

// Why a connection failed, in the terms scripts are told.
enum class ConnectStatus {
  kConnected,
  kAccessDenied,
  kDeviceInUse,
  kInvalidDevice,
  kShareNotFound,
  kInvalidPassword,
  kOtherFailure
};

struct ConnectRequest {
  std::string device;  // "X:", or empty to let the system choose a free letter
  std::string share;   // "\\server\share"
  uint32_t flags = 0;  // the system's connection flags
  std::optional<std::string> user;  // none: the system's defaults
  std::optional<std::string> password;
};

DriveKind DriveKindOf(const std::string& root);
DriveState DriveStateOf(const std::string& root);
// Bytes free to the caller and in all; false when the drive cannot tell.
bool DriveSpace(const std::string& root, uint64_t& freeBytes, uint64_t& totalBytes);
bool ReadVolumeFacts(const std::string& root, VolumeFacts& facts);
bool WriteVolumeLabel(const std::string& root, const std::string& label);

// `assigned` is the local device the system connected, when it reports one.
ConnectStatus ConnectNetworkDrive(const ConnectRequest& request, std::string& assigned);
// Cancels the connection even when files are open on it.
bool DisconnectNetworkDrive(const std::string& device);
bool ConnectedShare(const std::string& device, std::string& share);

}  // namespace tavrix
