#pragma once
// The forms the script's lines take for the run, each made on first use and kept until the
// next Prepare: their tokens, the statements after THEN of one-line Ifs, the argument tokens
// of call sites, compiled expressions, and which lines are labels.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/expression_program.h"
#include "engine/line_token_cache.h"
#include "engine/token.h"

namespace tavrix {

// The argument tokens of a call site, ending with an end-of-line token, and the position
// after the call's ")".
struct CallArguments {
  TokenList tokens;
  size_t endPosition;
};

struct PreparedLines {
  // Forgets every form; the script has `lineCount` lines numbered from 1.
  void Reset(int32_t lineCount) {
    tokens.Reset(lineCount);
    oneLineStatements.Reset(lineCount);
    callArguments.clear();
    programs.clear();
    tagLines.clear();
  }

  LineTokenCache tokens;
  LineTokenCache oneLineStatements;
  std::vector<std::unique_ptr<CallArguments>> callArguments;
  std::vector<std::unique_ptr<ExpressionProgram>> programs;
  std::vector<int32_t> tagLines;
};

}  // namespace tavrix
