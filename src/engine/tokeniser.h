#pragma once
// Splitting one script line into tokens. Lines are tokenised every time they run, so this is
// one left-to-right pass with at most two characters of look-ahead.

#include <string_view>

#include "engine/builtin_registry.h"
#include "engine/error_reporter.h"
#include "engine/messages.h"
#include "engine/token.h"
#include "platform/environment.h"

namespace tavrix {

struct TokeniseContext {
  ErrorReporter& reporter;
  const Environment& environment;
  const BuiltinRegistry& builtins;  // the names that make function tokens
  bool expandEnvStrings;  // expand "%name%" in string literals
};

// Replaces `tokens` with the tokens of `text`, the last one always EndOfLine. Returns 0, or 1
// after reporting a lexical error (6, 55 or 56) with its column.
int Tokenise(std::string_view text, TokenList& tokens, const TokeniseContext& context);

// "%name%" replaced by the variable's value (nothing when undefined), "%%" by "%".
std::string ExpandEnvironmentStrings(std::string_view text, const Environment& environment);

}  // namespace tavrix
