#pragma once
// The process environment. On Windows the adapter asks the system, not the C runtime's copy, so
// that variables set while the program runs are seen, by scripts and by the programs they
// start. The object holds nothing itself: changing a variable changes the process environment
// it reads, which is why the changing operations are const too.

#include <string>

namespace tavrix {

class Environment {
 public:
  virtual ~Environment() = default;
  // The variable's value; empty when it is undefined.
  virtual std::string Get(const std::string& name) const = 0;
  // False when the system refused the name or the value.
  virtual bool Set(const std::string& name, const std::string& value) const = 0;
  // False when the system refused; removing an undefined variable succeeds.
  virtual bool Remove(const std::string& name) const = 0;
  // Tells every top-level window that the environment settings changed, waiting for each to
  // answer (at most 15 seconds a window). False when the message could not be delivered.
  virtual bool AnnounceChange() const = 0;
};

// The environment of the running process (one implementation per build).
const Environment& HostEnvironment();

}  // namespace tavrix
