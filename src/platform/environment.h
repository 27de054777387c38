#pragma once
// Reading the process environment. On Windows the adapter asks the system, not the C runtime's
// copy, so that variables set while the program runs are seen.

#include <string>

namespace tavrix {

class Environment {
 public:
  virtual ~Environment() = default;
  // The variable's value; empty when it is undefined.
  virtual std::string Get(const std::string& name) const = 0;
};

// The environment of the running process (one implementation per build).
const Environment& HostEnvironment();

}  // namespace tavrix
