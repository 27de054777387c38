#include "platform/media_control.h"

#include <windows.h>
#include <mmsystem.h>

namespace tavrix {

bool SendMediaCommand(const std::string& command, std::string& answer) {
  char reply[256] = {};
  const MCIERROR error = mciSendStringA(command.c_str(), reply, sizeof(reply), nullptr);
  answer = reply;
  return error == 0;
}

bool SetWaveOutputVolume(uint16_t left, uint16_t right) {
  const DWORD volume = (static_cast<DWORD>(right) << 16) | left;
  return waveOutSetVolume(nullptr, volume) == MMSYSERR_NOERROR;
}

bool IsCdDrive(const std::string& drive) {
  if (drive.empty()) return false;
  std::string root = drive;
  if (root.back() != '\\') root += '\\';
  return GetDriveTypeA(root.c_str()) == DRIVE_CDROM;
}

}  // namespace tavrix
