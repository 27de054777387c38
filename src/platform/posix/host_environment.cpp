#include <cstdlib>

#include "platform/environment.h"

namespace tavrix {
namespace {

class PosixEnvironment final : public Environment {
 public:
  std::string Get(const std::string& name) const override {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
  }
};

}  // namespace

const Environment& HostEnvironment() {
  static const PosixEnvironment environment;
  return environment;
}

}  // namespace tavrix
