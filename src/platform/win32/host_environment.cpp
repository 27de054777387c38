/*
 * Reads, sets and removes variables of this process's environment, and tells other windows that
 * the environment has changed. A single const instance serves every caller through
 * HostEnvironment.
 */
#include <windows.h>

#include <vector>

#include "platform/environment.h"

namespace tavrix {
namespace {

class Win32Environment final : public Environment {
 public:
  std::string Get(const std::string& name) const override {
    std::vector<char> buffer(256);
    for (;;) {
      DWORD length = GetEnvironmentVariableA(name.c_str(), buffer.data(),
                                             static_cast<DWORD>(buffer.size()));
      // An unset variable and one set to an empty value both come back empty.
      if (length == 0) return {};
      // A value that does not fit is answered with the size it needs, terminator included.
      if (length < buffer.size()) return std::string(buffer.data(), length);
      buffer.resize(length);
    }
  }
  bool Set(const std::string& name, const std::string& value) const override {
    return SetEnvironmentVariableA(name.c_str(), value.c_str()) != FALSE;
  }
  bool Remove(const std::string& name) const override {
    // Removing a variable that is not there counts as success.
    return SetEnvironmentVariableA(name.c_str(), nullptr) != FALSE ||
           GetLastError() == ERROR_ENVVAR_NOT_FOUND;
  }
  bool AnnounceChange() const override {
    DWORD_PTR answer = 0;
    // Broadcasts WM_SETTINGCHANGE naming "Environment"; each window may take up to 15000 ms, and
    // the answer is false if the broadcast fails or times out.
    return SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                               reinterpret_cast<LPARAM>("Environment"), SMTO_BLOCK, 15000,
                               &answer) != 0;
  }
};

}  // namespace

const Environment& HostEnvironment() {
  static const Win32Environment environment;
  return environment;
}

}  // namespace tavrix
