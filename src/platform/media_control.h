#pragma once
// Sound and the CD tray through the system's media control interface, and the wave output's
// volume. Each build links one implementation: win32/media_control.cpp or
// posix/media_control.cpp (the native build has no media interface: every command fails).

#include <cstdint>
#include <string>

namespace tavrix {

// Sends a command string and waits for it as the command asks; false when the interface
// reports an error. `answer` receives the reply text.
bool SendMediaCommand(const std::string& command, std::string& answer);

// Sets both channels of the wave output, each from 0 to 65535; false without a wave device.
bool SetWaveOutputVolume(uint16_t left, uint16_t right);

// True when the drive ("D:", "D:\" ...) is a CD drive.
bool IsCdDrive(const std::string& drive);

}  // namespace tavrix
