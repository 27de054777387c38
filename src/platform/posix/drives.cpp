// The native build has no drive letters or network drive connections: every drive is missing
// and every request fails, as on a Windows system without that drive.

#include "platform/drives.h"

namespace tavrix {

DriveKind DriveKindOf(const std::string&) { return DriveKind::kNoRoot; }
DriveState DriveStateOf(const std::string&) { return DriveState::kInvalid; }
bool DriveSpace(const std::string&, uint64_t&, uint64_t&) { return false; }
bool ReadVolumeFacts(const std::string&, VolumeFacts&) { return false; }
bool WriteVolumeLabel(const std::string&, const std::string&) { return false; }
ConnectStatus ConnectNetworkDrive(const ConnectRequest&, std::string&) {
  return ConnectStatus::kOtherFailure;
}
bool DisconnectNetworkDrive(const std::string&) { return false; }
bool ConnectedShare(const std::string&, std::string&) { return false; }

}  // namespace tavrix
