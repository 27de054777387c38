/*
 * Media commands, wave volume and CD drive checks all fail; a command's answer is cleared first.
 */
#include "platform/media_control.h"

namespace tavrix {

bool SendMediaCommand(const std::string&, std::string& answer) {
  answer.clear();
  return false;
}

bool SetWaveOutputVolume(uint16_t, uint16_t) { return false; }

bool IsCdDrive(const std::string&) { return false; }

}  // namespace tavrix
