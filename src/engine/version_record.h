#pragma once
// The system's version as the macros see it, made once from the system's version query when the
// program starts.

#include <cstdint>
#include <string>

#include "platform/system_info.h"

namespace tavrix {

struct VersionRecord {
  SystemFamily family = SystemFamily::Unknown;
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;
  std::string servicePack;  // leading and trailing spaces removed
  bool isNT = false;
  bool isNT4 = false;
  bool is2000 = false;
  bool is2000OrLater = false;
  bool isXPOrLater = false;  // XP and every NT version after it
  bool is95 = false;
  bool is98 = false;
  bool isME = false;
};

VersionRecord MakeVersionRecord(const SystemVersionReport& report);

// "WIN32_NT", "WIN32_WINDOWS", or empty on a system of neither family.
std::string SystemTypeName(const VersionRecord& version);
// "WIN_XP", "WIN_2000", "WIN_NT4", "WIN_95", "WIN_98", "WIN_ME", or empty on a system of
// neither family.
std::string SystemVersionName(const VersionRecord& version);

}  // namespace tavrix
