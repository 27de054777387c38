/*
 * Drive and network-share queries on Windows: drive kind, readiness, free space, label and serial,
 * and connecting or disconnecting network drives. Every call holds a CriticalErrorBoxesOff for its
 * duration so that a missing disk makes the call fail instead of raising a system box, and each
 * system result is translated into the program's DriveKind, DriveState or ConnectStatus values.
 * ConnectNetworkDrive turns its error through ConnectStatusOfSystemError, which the connect_status
 * header also offers to other callers.
 */
#include <windows.h>
#include <winnetwk.h>

#include <vector>

#include "platform/drives.h"
#include "platform/win32/connect_status.h"

namespace tavrix {
namespace {

// Keeps the "insert a disk" and similar boxes away for the life of one call.
class CriticalErrorBoxesOff {
 public:
  // SetErrorMode returns the mode it replaces; the destructor restores exactly that, so an outer
  // setting survives the call.
  CriticalErrorBoxesOff() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~CriticalErrorBoxesOff() { SetErrorMode(previous_); }
  CriticalErrorBoxesOff(const CriticalErrorBoxesOff&) = delete;
  CriticalErrorBoxesOff& operator=(const CriticalErrorBoxesOff&) = delete;

 private:
  UINT previous_;
};

}  // namespace

DriveKind DriveKindOf(const std::string& root) {
  CriticalErrorBoxesOff boxesOff;
  // Any type not listed, including DRIVE_UNKNOWN, becomes kUnknown.
  switch (GetDriveTypeA(root.c_str())) {
    case DRIVE_NO_ROOT_DIR: return DriveKind::kNoRoot;
    case DRIVE_REMOVABLE: return DriveKind::kRemovable;
    case DRIVE_FIXED: return DriveKind::kFixed;
    case DRIVE_REMOTE: return DriveKind::kNetwork;
    case DRIVE_CDROM: return DriveKind::kCdrom;
    case DRIVE_RAMDISK: return DriveKind::kRamDisk;
    default: return DriveKind::kUnknown;
  }
}

DriveState DriveStateOf(const std::string& root) {
  CriticalErrorBoxesOff boxesOff;
  DWORD flags = 0;
  // Only the file-system flags are asked for; a volume that answers is ready unless it reports
  // itself read-only.
  if (GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)) {
    return flags & FILE_READ_ONLY_VOLUME ? DriveState::kReadOnly : DriveState::kReady;
  }
  // Failures split into a bad name or missing drive (kInvalid), a write-protected medium, an empty
  // drive (kNotReady) and anything else.
  switch (GetLastError()) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return DriveState::kInvalid;
    case ERROR_WRITE_PROTECT: return DriveState::kReadOnly;
    case ERROR_NOT_READY: return DriveState::kNotReady;
    default: return DriveState::kUnknown;
  }
}

bool DriveSpace(const std::string& root, uint64_t& freeBytes, uint64_t& totalBytes) {
  CriticalErrorBoxesOff boxesOff;
  ULARGE_INTEGER available{};
  ULARGE_INTEGER total{};
  // The free figure is what is available to the calling user, which disk quotas can make smaller
  // than the volume's free space.
  if (!GetDiskFreeSpaceExA(root.c_str(), &available, &total, nullptr)) return false;
  freeBytes = available.QuadPart;
  totalBytes = total.QuadPart;
  return true;
}

bool ReadVolumeFacts(const std::string& root, VolumeFacts& facts) {
  CriticalErrorBoxesOff boxesOff;
  char label[MAX_PATH + 1] = "";
  char fileSystem[MAX_PATH + 1] = "";
  DWORD serial = 0;
  if (!GetVolumeInformationA(root.c_str(), label, sizeof(label), &serial, nullptr, nullptr,
                             fileSystem, sizeof(fileSystem))) {
    return false;
  }
  facts.label = label;
  facts.serial = serial;
  facts.fileSystem = fileSystem;
  return true;
}

bool WriteVolumeLabel(const std::string& root, const std::string& label) {
  CriticalErrorBoxesOff boxesOff;
  return SetVolumeLabelA(root.c_str(), label.c_str()) != FALSE;
}

ConnectStatus ConnectNetworkDrive(const ConnectRequest& request, std::string& assigned) {
  CriticalErrorBoxesOff boxesOff;
  // Copies are made because NETRESOURCEA takes non-const pointers; an empty device passes null, so
  // no local name is given unless request.flags ask the system to choose one.
  std::string device = request.device;
  std::string share = request.share;
  NETRESOURCEA resource{};
  resource.dwType = RESOURCETYPE_DISK;
  resource.lpLocalName = device.empty() ? nullptr : device.data();
  resource.lpRemoteName = share.data();
  // An absent user or password passes null so the system uses its defaults; a present but empty
  // string is passed as given.
  const char* user = request.user ? request.user->c_str() : nullptr;
  const char* password = request.password ? request.password->c_str() : nullptr;
  std::vector<char> accessName(MAX_PATH + 1);
  DWORD accessSize = static_cast<DWORD>(accessName.size());
  DWORD result = 0;
  const DWORD error = WNetUseConnectionA(nullptr, &resource, password, user, request.flags,
                                         accessName.data(), &accessSize, &result);
  // assigned changes only when the system reports it redirected a local device; otherwise the
  // caller's value stays.
  if (error == NO_ERROR && (result & CONNECT_LOCALDRIVE)) assigned = accessName.data();
  return ConnectStatusOfSystemError(error);
}

// Codes not listed, such as a network that is down, become kOtherFailure.
ConnectStatus ConnectStatusOfSystemError(DWORD error) {
  switch (error) {
    case NO_ERROR: return ConnectStatus::kConnected;
    case ERROR_ACCESS_DENIED: return ConnectStatus::kAccessDenied;
    case ERROR_ALREADY_ASSIGNED:
    case ERROR_DEVICE_ALREADY_REMEMBERED: return ConnectStatus::kDeviceInUse;
    case ERROR_BAD_DEVICE:
    case ERROR_BAD_DEV_TYPE: return ConnectStatus::kInvalidDevice;
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_NETPATH: return ConnectStatus::kShareNotFound;
    case ERROR_INVALID_PASSWORD: return ConnectStatus::kInvalidPassword;
    default: return ConnectStatus::kOtherFailure;
  }
}

bool DisconnectNetworkDrive(const std::string& device) {
  CriticalErrorBoxesOff boxesOff;
  // TRUE forces the disconnection even with files open on it; 0 leaves any remembered connection
  // as it is.
  return WNetCancelConnection2A(device.c_str(), 0, TRUE) == NO_ERROR;
}

bool ConnectedShare(const std::string& device, std::string& share) {
  CriticalErrorBoxesOff boxesOff;
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD error = WNetGetConnectionA(device.c_str(), buffer.data(), &size);
    if (error == NO_ERROR) {
      share = buffer.data();
      return true;
    }
    // ERROR_MORE_DATA sets size to what is needed; the buffer grows and the call repeats, but a
    // needed size no larger than the buffer ends the loop instead of spinning.
    if (error != ERROR_MORE_DATA || size <= buffer.size()) return false;
    buffer.resize(size);
  }
}

}  // namespace tavrix
