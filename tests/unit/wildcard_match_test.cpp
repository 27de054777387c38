// File-name patterns matched as Windows matches them.

#include <gtest/gtest.h>

#include "platform/wildcard_match.h"

namespace tavrix {
namespace {

// Matching ignores letter case. "*" takes any run of characters, including none, and "?" takes
// exactly one. A trailing ".*" also takes names with no dot, so "a*.*" matches "abc". An empty
// pattern matches nothing.
TEST(WildcardMatch, StarsQuestionMarksAndLetterCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.txt", "notes.txt", true},
      {"*.txt", "notes.TXT", true},
      {"*.txt", "notes.txt.bak", false},
      {"*.txt", ".txt", true},
      {"n?tes.*", "notes.md", true},
      {"n?tes.*", "ntes.md", false},
      {"*.*", "README", true},  // ".*" at the end also takes names without an extension
      {"*.*", "a.b.c", true},
      {"a*.*", "abc", true},
      {"a*.*", "bc", false},
      {"*", "anything at all", true},
      {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},
      {"a**c", "ac", true},
      {"exact.ini", "EXACT.INI", true},
      {"exact.ini", "exact.in", false},
      {"", "x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

}  // namespace
}  // namespace tavrix
