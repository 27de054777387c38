#pragma once
// The labels GOTO jumps to: for each name, the line of its newest registration. Every execution
// registers the labels from its start line on, and a GOTO looks for the newest registration
// of its name; so registering a name again simply replaces the older entry, which no GOTO
// could reach any more, and the table stays as small as the set of names however long robots
// run. Registrations of earlier executions and earlier robots remain, as the jump rule wants.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tavrix {

class TagTable {
 public:
  void Register(std::string name, int32_t line) { lines_[std::move(name)] = line; }
  // The line of the newest label with exactly this name (bytes, case-sensitive), or 0.
  int32_t Find(const std::string& name) const {
    auto found = lines_.find(name);
    return found == lines_.end() ? 0 : found->second;
  }

 private:
  std::unordered_map<std::string, int32_t> lines_;
};

}  // namespace tavrix
