#pragma once
// The evaluator's working state: the operand and operator stacks that nested evaluations
// share, and how deeply evaluations are nested at the moment.

#include <cstdint>
#include <vector>

#include "engine/operators.h"
#include "engine/variant.h"

namespace tavrix {

struct EvaluationStacks {
  std::vector<Variant> operands;
  std::vector<Operator> operators;
  int32_t depth = 0;
  // Off: every expression is evaluated by the token walker, the reference the compiled form is
  // checked against.
  bool compile = true;
};

}  // namespace tavrix
