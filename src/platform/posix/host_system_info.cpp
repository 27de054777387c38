// System facts on a POSIX host. It has no registry, no Windows folders, no display of its own and
// no file version resource: those answers are empty or zero.

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/system_info.h"

namespace tavrix {
namespace {

// The buffer doubles from 256 bytes while gethostname reports ENAMETOOLONG, up to 65536 bytes. Any
// other error, or a name still too long, gives an empty string.
std::string HostName() {
  std::vector<char> buffer(256);
  for (;;) {
    if (gethostname(buffer.data(), buffer.size()) == 0) {
      buffer.back() = '\0';  // a cut name need not be terminated
      return buffer.data();
    }
    if (errno != ENAMETOOLONG || buffer.size() >= 65536) return {};
    buffer.resize(buffer.size() * 2);
  }
}

class PosixSystemInfo final : public SystemInfo {
 public:
  LocalTime Now() const override {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // localtime_r fills the caller's struct rather than a shared one, so concurrent calls cannot
    // overwrite each other's result.
    localtime_r(&now, &parts);
    LocalTime time;
    // struct tm counts years from 1900 and months and days of the year from 0. So tm_mon 0 becomes
    // month 1 and tm_yday 0 becomes day 1, while the day of week stays 0-based from Sunday.
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec;
    time.dayOfWeek = parts.tm_wday;
    time.dayOfYear = parts.tm_yday + 1;
    return time;
  }

  std::string RegistryText(RegistryRoot, const std::string&, const std::string&) const override {
    return {};
  }

  std::string ComputerName() const override { return HostName(); }

  std::string UserName() const override {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the buffer cannot hold the entry's strings, so it doubles from 1024 bytes up to
    // 1 MiB. Any other error, or no entry for the user, leaves found null and gives an empty name.
    while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < 1048576) {
      buffer.resize(buffer.size() * 2);
    }
    return found ? found->pw_name : "";
  }

  std::string WindowsFolder() const override { return {}; }
  std::string SystemFolder() const override { return {}; }

  std::string TempFolder() const override {
    const char* folder = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    return folder && *folder ? folder : "/tmp";
  }

  std::string CurrentFolder() const override {
    std::vector<char> buffer(256);
    // ERANGE means the buffer was short and it doubles. Any other getcwd error gives an empty
    // string.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
      if (errno != ERANGE) return {};
      buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
  }

  DisplayFacts Desktop() const override { return {}; }

  // Resolves the host's own name to IPv4 addresses only. Returns false when the name cannot be
  // read or does not resolve, and true otherwise, even if no entry converts.
  bool HostAddresses(std::vector<std::string>& addresses) const override {
    addresses.clear();
    const std::string name = HostName();
    if (name.empty()) return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
    addrinfo* list = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0) return false;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
      char dotted[INET_ADDRSTRLEN];
      // The cast holds because the hints limited the results to AF_INET.
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted))
        addresses.push_back(dotted);
    }
    // Freed only after every entry has been copied out as a string.
    freeaddrinfo(list);
    return true;
  }

  SystemVersionReport Version() const override { return {}; }
  std::string ExecutableFileVersion() const override { return {}; }
};

}  // namespace

const SystemInfo& HostSystemInfo() {
  static const PosixSystemInfo system;
  return system;
}

}  // namespace tavrix
