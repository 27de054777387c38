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
      if (length == 0) return {};
      // A value that does not fit is answered with the size it needs, terminator included.
      if (length < buffer.size()) return std::string(buffer.data(), length);
      buffer.resize(length);
    }
  }
};

}  // namespace

const Environment& HostEnvironment() {
  static const Win32Environment environment;
  return environment;
}

}  // namespace tavrix
