#pragma once
// An environment held in memory, for tests.

#include <map>
#include <string>

#include "platform/environment.h"

namespace tavrix {

// Like the process environment it stands for, it changes through a const view.
class SimEnvironment final : public Environment {
 public:
  std::string Get(const std::string& name) const override {
    auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
  }
  bool Set(const std::string& name, const std::string& value) const override {
    values_[name] = value;
    return true;
  }
  bool Remove(const std::string& name) const override {
    values_.erase(name);
    return true;
  }
  bool AnnounceChange() const override {
    ++announcements;
    return announceSucceeds;
  }
  bool Has(const std::string& name) const { return values_.count(name) != 0; }

  bool announceSucceeds = true;
  mutable int announcements = 0;

 private:
  mutable std::map<std::string, std::string> values_;
};

}  // namespace tavrix
