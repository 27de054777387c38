#pragma once
// Facts about the computer, the logged-on session and the running program that scripts read
// through macros: local time, registry texts, names, folders, the display, network addresses,
// the system's version and the program's own file version.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tavrix {

// Broken-down local time.
struct LocalTime {
  int32_t year = 0;
  int32_t month = 1;      // 1-12
  int32_t day = 1;        // 1-31
  int32_t hour = 0;       // 0-23
  int32_t minute = 0;     // 0-59
  int32_t second = 0;     // 0-59
  int32_t dayOfWeek = 0;  // 0 Sunday to 6 Saturday
  int32_t dayOfYear = 1;  // 1-366
};

struct DisplayFacts {
  int32_t width = 0;  // right edge of the desktop window's rectangle
  int32_t height = 0;  // its bottom edge
  int32_t bitsPerPixel = 0;
  int32_t refreshRate = 0;  // vertical refresh in Hz as the display reports it
};

enum class SystemFamily {
  Unknown,    // not a Windows system
  Windows95,  // Windows 95, 98 and ME
  WindowsNT,
};

// The system's answer to its version query, unchanged.
struct SystemVersionReport {
  SystemFamily family = SystemFamily::Unknown;
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;  // the whole field; on the Windows 95 family only its low word is the build
  std::string servicePack;  // as reported, spaces included
};

// Every text answer is empty when the system cannot supply it.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  virtual LocalTime Now() const = 0;
  // The text held by a string value (plain or expandable, read as stored) of `key` under
  // `root`; an empty `valueName` reads the key's default value. Empty when the key or the value
  // does not exist, cannot be read or does not hold text.
  virtual std::string RegistryText(RegistryRoot root, const std::string& key,
                                   const std::string& valueName) const = 0;
  virtual std::string ComputerName() const = 0;  // the NetBIOS name on Windows
  virtual std::string UserName() const = 0;      // the logged-on user
  virtual std::string WindowsFolder() const = 0;
  virtual std::string SystemFolder() const = 0;
  // The folder for temporary files as the system gives it (on Windows with a trailing
  // backslash).
  virtual std::string TempFolder() const = 0;
  virtual std::string CurrentFolder() const = 0;  // the process's current directory
  virtual DisplayFacts Desktop() const = 0;
  // The addresses of the computer's host name in dotted form, in the order the look-up gives
  // them. False when the network could not be started or the name not looked up.
  virtual bool HostAddresses(std::vector<std::string>& addresses) const = 0;
  virtual SystemVersionReport Version() const = 0;
  // The running executable's fixed file version as "a.b.c.d"; empty when it has none.
  virtual std::string ExecutableFileVersion() const = 0;
};

// The facts of the host the program runs on (one implementation per build).
const SystemInfo& HostSystemInfo();

}  // namespace tavrix
