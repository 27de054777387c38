#include "platform/win32/host_addresses.h"

#include <winsock2.h>

#include <cstring>

namespace tavrix {
namespace {

// Winsock is started for one look-up and stopped after it.
class WinsockSession {
 public:
  WinsockSession() {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(1, 1), &data) == 0;
  }
  ~WinsockSession() {
    if (started_) WSACleanup();
  }
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace

bool LookUpHostAddresses(std::vector<std::string>& addresses) {
  addresses.clear();
  const WinsockSession winsock;
  if (!winsock.Started()) return false;
  char name[256];  // Winsock host names fit in 256 bytes; a longer one fails, it never overruns
  if (gethostname(name, sizeof name) != 0) return false;
  const hostent* host = gethostbyname(name);
  if (host == nullptr || host->h_addrtype != AF_INET) return false;
  for (char** entry = host->h_addr_list; *entry != nullptr; ++entry) {
    in_addr address;
    memcpy(&address, *entry, sizeof address);
    addresses.push_back(inet_ntoa(address));
  }
  return true;
}

}  // namespace tavrix
