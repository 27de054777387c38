#include "engine/version_record.h"

namespace tavrix {
namespace {

std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

VersionRecord MakeVersionRecord(const SystemVersionReport& report) {
  VersionRecord record;
  record.family = report.family;
  record.major = report.major;
  record.minor = report.minor;
  // The Windows 95 family keeps its major and minor version in the build field's high word.
  record.build = report.family == SystemFamily::Windows95 ? report.build & 0xFFFFu : report.build;
  record.servicePack = TrimSpaces(report.servicePack);

  const bool nt = report.family == SystemFamily::WindowsNT;
  const bool windows95 = report.family == SystemFamily::Windows95;
  record.isNT = nt;
  record.isNT4 = nt && report.major == 4;
  record.is2000 = nt && report.major == 5 && report.minor == 0;
  // Versions after 5 are later than 2000 and XP too; asking for major version 5 exactly would
  // call Vista and everything after it NT4.
  record.is2000OrLater = nt && report.major >= 5;
  record.isXPOrLater = nt && (report.major > 5 || (report.major == 5 && report.minor != 0));
  record.is95 = windows95 && report.minor == 0;
  record.is98 = windows95 && report.minor == 10;
  record.isME = windows95 && report.minor == 90;
  return record;
}

std::string SystemTypeName(const VersionRecord& version) {
  switch (version.family) {
    case SystemFamily::WindowsNT: return "WIN32_NT";
    case SystemFamily::Windows95: return "WIN32_WINDOWS";
    case SystemFamily::Unknown: break;
  }
  return {};
}

std::string SystemVersionName(const VersionRecord& version) {
  switch (version.family) {
    case SystemFamily::WindowsNT:
      if (version.isXPOrLater) return "WIN_XP";
      return version.is2000 ? "WIN_2000" : "WIN_NT4";
    case SystemFamily::Windows95:
      if (version.is95) return "WIN_95";
      return version.is98 ? "WIN_98" : "WIN_ME";
    case SystemFamily::Unknown: break;
  }
  return {};
}

}  // namespace tavrix
