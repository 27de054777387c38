#pragma once
// An environment held in memory, for tests.

#include <map>
#include <string>

#include "platform/environment.h"

namespace tavrix {

class SimEnvironment final : public Environment {
 public:
  void Set(const std::string& name, const std::string& value) { values_[name] = value; }
  std::string Get(const std::string& name) const override {
    auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tavrix
