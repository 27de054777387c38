/*
 * Matches file names against "*" and "?" patterns, comparing only ASCII letters without case:
 * MatchPlain walks pattern and name together, and WildcardMatch retries a pattern ending in ".*"
 * without that suffix when the name has no dot.
 */
#include "platform/wildcard_match.h"

namespace tavrix {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Greedy matching with one remembered "*": linear in practice, no recursion on long names.
bool MatchPlain(std::string_view pattern, std::string_view name) {
  size_t p = 0;
  size_t n = 0;
  // npos until a "*" is seen, so before any star a mismatch fails at once.
  size_t starAt = std::string_view::npos;
  size_t resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      // Backtrack: the star swallows one more name character; "a*c" on "abc" fails 'c' against
      // 'b', then retries it against 'c'.
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match an empty rest, so "ab*" matches "ab".
  return p == pattern.size();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (MatchPlain(pattern, name)) return true;
  // "*.*" fails plainly on "README", which has no dot, so it is retried as "*" and matches.
  const bool anyExtension = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return anyExtension && name.find('.') == std::string_view::npos &&
         MatchPlain(pattern.substr(0, pattern.size() - 2), name);
}

bool HasWildcards(std::string_view path) { return path.find_first_of("*?") != std::string_view::npos; }

}  // namespace tavrix
