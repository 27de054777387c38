#pragma once
// The evaluator's working state: the operand and operator stacks that nested evaluations
// share, how deeply evaluations are nested at the moment, and built-in calls' argument lists.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/operators.h"
#include "engine/variant.h"

namespace tavrix {

struct EvaluationStacks {
  std::vector<Variant> operands;
  std::vector<Operator> operators;
  int32_t depth = 0;
  // The argument lists of the built-in calls in progress, one per level of nesting, emptied
  // after each call and kept for their capacity.
  std::vector<std::unique_ptr<std::vector<Variant>>> argumentLists;
  size_t builtinCalls = 0;
  // Off: every expression is evaluated by the token walker, the reference the compiled form is
  // checked against.
  bool compile = true;
};

}  // namespace tavrix
