#include "keyboard/brace_spec.h"

#include <limits>

namespace tavrix {
namespace {

bool EqualIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != lowerWord[i]) return false;
  }
  return true;
}

// The leading decimal number of the text (an optional sign, then digits), held at the 32-bit
// limit; 0 when there is none.
int64_t LeadingNumber(std::string_view text) {
  size_t position = 0;
  bool negative = false;
  if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
    negative = text[position++] == '-';
  }
  int64_t value = 0;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
    value = value * 10 + (text[position] - '0');
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  }
  return negative ? -value : value;
}

}  // namespace

BraceSpec ParseBraceSpec(std::string_view content) {
  BraceSpec spec;
  const size_t space = content.find(' ');
  spec.name = content.substr(0, space);
  if (space != std::string_view::npos) {
    size_t start = space;
    while (start < content.size() && (content[start] == ' ' || content[start] == '\t')) ++start;
    spec.parameter = content.substr(start);
  }
  if (EqualIgnoringCase(spec.parameter, "down")) {
    spec.kind = BraceParameter::Down;
  } else if (EqualIgnoringCase(spec.parameter, "up")) {
    spec.kind = BraceParameter::Up;
  } else if (EqualIgnoringCase(spec.parameter, "on")) {
    spec.kind = BraceParameter::On;
  } else if (EqualIgnoringCase(spec.parameter, "off")) {
    spec.kind = BraceParameter::Off;
  } else {
    const int64_t count = LeadingNumber(spec.parameter);
    spec.count = count > 0 ? static_cast<int32_t>(count) : 1;
  }
  return spec;
}

}  // namespace tavrix
