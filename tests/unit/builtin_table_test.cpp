/*
 * Checks the standard built-in table as a whole. Every entry's name must be unique, made only of
 * upper-case letters and underscores, and found by StandardBuiltins().Find at its own index. Every
 * entry needs a handler, the families reported by FamilyOf must hold fixed counts, and chosen
 * names must have fixed argument bounds. BuiltinTable and StandardBuiltins() are indexed with the
 * same number, so the two must list entries in the same order.
 */
#include "builtins/builtin_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tavrix {
namespace {

TEST(BuiltinTable, NamesAreUniqueUpperCaseWordsThatLookUpToTheirEntry) {
  std::set<std::string_view> names;
  for (int i = 0; i < kBuiltinCount; ++i) {
    const BuiltinEntry& entry = BuiltinTable[i];
    // insert reports false for a name already seen, which flags a duplicate.
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (char c : entry.name) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == '_') << entry.name;
    EXPECT_LE(entry.minParams, entry.maxParams) << entry.name;
    // Find must return this very index, not just some match.
    EXPECT_EQ(StandardBuiltins().Find(entry.name), i);
  }
  // Find does no case folding, so callers must upper-case the word first.
  EXPECT_EQ(StandardBuiltins().Find("mouseclick"), -1) << "lookup takes the upper-cased word";
  EXPECT_EQ(StandardBuiltins().Find("SLEEP"), -1);
  EXPECT_EQ(StandardBuiltins().Find(""), -1);
}

TEST(BuiltinTable, EveryBuiltInHasItsHandler) {
  for (const BuiltinEntry& entry : BuiltinTable) EXPECT_NE(entry.handler, nullptr) << entry.name;
}

TEST(BuiltinTable, FamiliesHoldTheDocumentedNumberOfNames) {
  std::map<BuiltinFamily, int> counts;
  // The expected counts add up to 212 (2+4+9+27+14+31+48+18+59), so this check also ties
  // kBuiltinCount to 212.
  for (int i = 0; i < kBuiltinCount; ++i) ++counts[FamilyOf(i)];
  EXPECT_EQ(counts, (std::map<BuiltinFamily, int>{
                        {BuiltinFamily::Options, 2},    {BuiltinFamily::Keyboard, 4},
                        {BuiltinFamily::Mouse, 9},      {BuiltinFamily::Windows, 27},
                        {BuiltinFamily::Controls, 14},  {BuiltinFamily::Strings, 31},
                        {BuiltinFamily::Files, 48},     {BuiltinFamily::RegistryProcesses, 18},
                        {BuiltinFamily::Other, 59},
                    }));
}

TEST(BuiltinTable, BoundsOfNamesWithUnusualArity) {
  struct Case {
    const char* name;
    int min;
    int max;
  };
  const Case cases[] = {
      {"BITAND", 2, 255},  {"BITXOR", 2, 255},         {"STRINGFORMAT", 1, 33},
      {"MSGBOX", 3, 4},    {"WINMENUSELECTITEM", 3, 9}, {"SPLASHTEXTON", 2, 10},
      {"RUNASSET", 0, 4},  {"MOUSEGETPOS", 0, 0},      {"OPT", 2, 2},
      {"FILECREATESHORTCUT", 2, 9}, {"RANDOM", 0, 2},  {"KEYSEND", 4, 5},
  };
  for (const Case& c : cases) {
    int index = StandardBuiltins().Find(c.name);
    // Stops the case before BuiltinTable is indexed with -1.
    ASSERT_GE(index, 0) << c.name;
    EXPECT_EQ(BuiltinTable[index].minParams, c.min) << c.name;
    EXPECT_EQ(BuiltinTable[index].maxParams, c.max) << c.name;
  }
}

}  // namespace
}  // namespace tavrix
