// The name a copied or moved file gets from the destination pattern.

#include <gtest/gtest.h>

#include "builtins/file_pattern.h"

namespace tavrix {
namespace {

TEST(DestinationName, StarsTakeTheMatchingPartOfTheSourceName) {
  struct Case {
    const char* pattern;
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"*.bak", "notes.txt", "notes.bak"},
      {"*.*", "notes.txt", "notes.txt"},
      {"*.*", "README", "README"},  // no point left dangling
      {"copy of *.*", "a.b.c", "copy of a.b.c"},
      {"new.*", "notes.txt", "new.txt"},
      {"*.old", "README", "README.old"},
      {"*", "notes.txt", "notes.txt"},  // without a point the star is the whole name
      {"x_*", "notes.txt", "x_notes.txt"},
      {"fixed.txt", "notes.md", "fixed.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DestinationName(c.pattern, c.source), c.expected) << c.pattern << " " << c.source;
  }
}

}  // namespace
}  // namespace tavrix
