#include <cstdlib>

#include "platform/environment.h"

namespace tavrix {
namespace {

// getenv and setenv work on the process environment itself, which started programs inherit.
class PosixEnvironment final : public Environment {
 public:
  std::string Get(const std::string& name) const override {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
  }
  bool Set(const std::string& name, const std::string& value) const override {
    return setenv(name.c_str(), value.c_str(), 1) == 0;
  }
  bool Remove(const std::string& name) const override { return unsetenv(name.c_str()) == 0; }
  // There are no windows to tell.
  bool AnnounceChange() const override { return false; }
};

}  // namespace

const Environment& HostEnvironment() {
  static const PosixEnvironment environment;
  return environment;
}

}  // namespace tavrix
