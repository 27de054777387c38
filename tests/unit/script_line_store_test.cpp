/*
 * Checks how ScriptLineStore loads the [Script] section of a robot file, which lines it keeps and
 * the numbers they had in the file. Lines added by loading or by AddLine are reachable only after
 * BuildIndex, through positions 1 to Count. Every test therefore calls BuildIndex before reading
 * the store.
 */
#include "engine/script_line_store.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// The header holds eight lines, with "[Script]" as the ninth. Script lines are numbered from 1,
// starting at the line after it.
constexpr char kHeader[] =
    "[General]\r\nName=R\r\nStartKey=None\r\nEndKey=<F11>\r\nDescription=\r\nEnable=1\r\n"
    "RepeatOption=0\r\nRepeatTimes=1\r\n[Script]\r\n";

struct StoredLine {
  std::string text;
  int32_t lineNumber;
  bool operator==(const StoredLine&) const = default;
};

// Reads each position from 1 to Count and dereferences GetLine without a null check, so it relies
// on every in-range position having a line.
std::vector<StoredLine> Lines(const ScriptLineStore& store) {
  std::vector<StoredLine> lines;
  for (int32_t i = 1; i <= store.Count(); ++i) lines.push_back({*store.GetLine(i), store.GetLineNumber(i)});
  return lines;
}

TEST(ScriptLineStore, LoadSkipsCommentLinesAndDropsBlankAndSemicolonLinesButKeepsTheirNumbers) {
  TempFolder folder;
  folder.Write("R.txt", std::string(kHeader) +
                            "Comment: click first\r\n"
                            "MouseClick(\"left\")\r\n"
                            "\r\n"
                            "; a note\r\n"
                            "comment: lower case too\r\n"
                            "  ; indented note stays\r\n"
                            "Send(\"a\")\r\n"
                            "COMMENT: upper case is a script line\r\n"
                            ";last\r\n");
  ScriptLineStore store;
  ASSERT_TRUE(store.LoadRobotScript(folder.File("R.txt")));
  store.BuildIndex();
  EXPECT_EQ(Lines(store), (std::vector<StoredLine>{
                              {"MouseClick(\"left\")", 2},
                              {"  ; indented note stays", 6},
                              {"Send(\"a\")", 7},
                              {"COMMENT: upper case is a script line", 8},
                              {";last", 9},
                          }));
}

TEST(ScriptLineStore, ScriptHeaderIsLookedForFromTheEighthLineOn) {
  struct Case {
    const char* label;
    std::string bytes;
    bool found;
    std::vector<StoredLine> lines;
  };
  // The header must be exactly "[Script]", case and trailing blanks included, at the eighth line
  // or later. A last line with no newline, like "B", is still kept.
  const Case cases[] = {
      {"header on line 8", "1\n2\n3\n4\n5\n6\n7\n[Script]\nA\n", true, {{"A", 1}}},
      {"header after extra lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\nx\n[Script]\nA\nB", true,
       {{"A", 1}, {"B", 2}}},
      {"header among the first seven lines only", "[Script]\nA\n3\n4\n5\n6\n7\n8\n", false, {}},
      {"header with a trailing blank", "1\n2\n3\n4\n5\n6\n7\n[Script] \nA\n", false, {}},
      {"header in lower case", "1\n2\n3\n4\n5\n6\n7\n[script]\nA\n", false, {}},
      {"empty section", std::string(kHeader), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder folder;
    folder.Write("R.txt", c.bytes);
    ScriptLineStore store;
    EXPECT_EQ(store.LoadRobotScript(folder.File("R.txt")), c.found);
    store.BuildIndex();
    EXPECT_EQ(Lines(store), c.lines);
  }
}

TEST(ScriptLineStore, MissingFileAddsNothing) {
  TempFolder folder;
  ScriptLineStore store;
  // A missing file makes LoadRobotScript return false.
  EXPECT_FALSE(store.LoadRobotScript(folder.File("none.txt")));
  store.BuildIndex();
  EXPECT_EQ(store.Count(), 0);
}

// AddLine keeps the given numbers 3 and 5, while the index positions are 1 and 2. Out-of-range
// positions give nullptr and -1, and Clear empties the index as well.
TEST(ScriptLineStore, LinesAreAddressableFromOneToCountOnceIndexed) {
  ScriptLineStore store;
  store.AddLine(3, "A");
  store.AddLine(5, "B");
  EXPECT_EQ(store.GetLine(1), nullptr) << "lines become visible with BuildIndex";
  store.BuildIndex();
  ASSERT_EQ(store.Count(), 2);
  EXPECT_EQ(*store.GetLine(2), "B");
  EXPECT_EQ(store.GetLineNumber(1), 3);
  for (int32_t outside : {0, -1, 3}) {
    EXPECT_EQ(store.GetLine(outside), nullptr);
    EXPECT_EQ(store.GetLineNumber(outside), -1);
  }
  store.Clear();
  EXPECT_EQ(store.Count(), 0);
  EXPECT_EQ(store.GetLine(1), nullptr);
}

}  // namespace
}  // namespace tavrix
