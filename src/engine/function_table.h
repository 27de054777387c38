#pragma once
// The user functions the script defines, found when it is prepared.

#include <string_view>
#include <vector>

#include "engine/function_definition.h"

namespace tavrix {

class FunctionTable {
 public:
  void Clear() { functions_.clear(); }
  void Add(FunctionDefinition function) { functions_.push_back(std::move(function)); }
  // The function of an upper-case name, or nullptr.
  const FunctionDefinition* Find(std::string_view upperName) const {
    for (const FunctionDefinition& function : functions_) {
      if (function.name == upperName) return &function;
    }
    return nullptr;
  }

 private:
  std::vector<FunctionDefinition> functions_;
};

}  // namespace tavrix
