#pragma once
// A user function as preparation found it in the script.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame_layout.h"

namespace tavrix {

struct FunctionParameter {
  std::string name;
  bool byReference;
};

struct FunctionDefinition {
  std::string name;  // upper case
  int32_t funcLine;
  std::vector<FunctionParameter> parameters;  // read from the definition line before the run
  int32_t endLine;
  FrameLayout layout;  // its parameters, then the other names of its lines
};

}  // namespace tavrix
