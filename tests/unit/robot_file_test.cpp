#include "app/robot_file.h"

#include <gtest/gtest.h>

#include "app/program_paths.h"
#include "platform/host_files.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// Holds values a writer could mangle: an equals sign in the description, a negative RepeatTimes, a
// blank line, leading spaces and a line of semicolons.
Robot SampleRobot() {
  Robot robot;
  robot.Name = "Fill form";
  robot.StartKey = "Ctrl + Shift + Alt + M";
  robot.EndKey = "<F11>";
  robot.Description = "Types a name, = signs and all";
  robot.Enable = 1;
  robot.RepeatOption = 0;
  robot.RepeatTimes = -3;
  robot.Script = {"MouseClick(\"left\", 10, 20)", "", "   Send(\"x\")", "Comment: note", "; ;"};
  return robot;
}

void ExpectSameRobot(const Robot& actual, const Robot& expected) {
  EXPECT_EQ(actual.Name, expected.Name);
  EXPECT_EQ(actual.StartKey, expected.StartKey);
  EXPECT_EQ(actual.EndKey, expected.EndKey);
  EXPECT_EQ(actual.Description, expected.Description);
  EXPECT_EQ(actual.Enable, expected.Enable);
  EXPECT_EQ(actual.RepeatOption, expected.RepeatOption);
  EXPECT_EQ(actual.RepeatTimes, expected.RepeatTimes);
  EXPECT_EQ(actual.Script, expected.Script);
}

TEST(RobotFile, SaveWritesTheExactLayoutAndLoadGivesEveryFieldBack) {
  TempFolder folder;
  const Robot robot = SampleRobot();
  ASSERT_TRUE(SaveRobot(robot, folder.Path()));

  EXPECT_EQ(folder.Read("Fill form.txt"),
            "[General]\r\nName=Fill form\r\nStartKey=Ctrl + Shift + Alt + M\r\nEndKey=<F11>\r\n"
            "Description=Types a name, = signs and all\r\nEnable=1\r\nRepeatOption=0\r\n"
            "RepeatTimes=-3\r\n[Script]\r\nMouseClick(\"left\", 10, 20)\r\n\r\n   Send(\"x\")\r\n"
            "Comment: note\r\n; ;\r\n");

  Robot loaded;
  ASSERT_TRUE(LoadRobot(loaded, folder.File("Fill form.txt")));
  ExpectSameRobot(loaded, robot);

  // Saving what was loaded reproduces the file byte for byte.
  const std::string first = folder.Read("Fill form.txt");
  ASSERT_TRUE(SaveRobot(loaded, folder.Path()));
  EXPECT_EQ(folder.Read("Fill form.txt"), first);
}

TEST(RobotFile, RobotWithoutScriptEndsWithTheScriptHeader) {
  Robot robot;
  robot.Name = "Empty";
  // Unset text fields are written empty and numbers as 0, and the file still ends with the
  // [Script] header line.
  EXPECT_EQ(FormatRobotFile(robot),
            "[General]\r\nName=Empty\r\nStartKey=\r\nEndKey=\r\nDescription=\r\nEnable=0\r\n"
            "RepeatOption=0\r\nRepeatTimes=0\r\n[Script]\r\n");
}

TEST(RobotFile, NonZeroEnableIsWrittenAsOneAndScriptLineBreaksSplitLines) {
  Robot robot;
  robot.Name = "R";
  // Any nonzero Enable is written as 1, and a CRLF inside one script entry comes back as two
  // lines.
  robot.Enable = 2;
  robot.Script = {"a\r\nb"};
  TempFolder folder;
  ASSERT_TRUE(SaveRobot(robot, folder.Path()));
  Robot loaded;
  ASSERT_TRUE(LoadRobot(loaded, folder.File("R.txt")));
  EXPECT_EQ(loaded.Enable, 1);
  EXPECT_EQ(loaded.Script, (std::vector<std::string>{"a", "b"}));
}

TEST(RobotFile, LinesOfAnyLengthRoundTrip) {
  Robot robot;
  robot.Name = "Long";
  robot.Description = std::string(70000, 'd');
  // Lines of 70000 and 100000 characters must come back whole.
  robot.Script = {std::string(100000, 'x'), "$s = \"" + std::string(5000, 'y') + "\""};
  TempFolder folder;
  ASSERT_TRUE(SaveRobot(robot, folder.Path()));
  Robot loaded;
  ASSERT_TRUE(LoadRobot(loaded, folder.File("Long.txt")));
  ExpectSameRobot(loaded, robot);
}

TEST(RobotFile, LoadReadsPositionallyWhateverTheKeysSay) {
  struct Case {
    const char* label;
    std::string bytes;
    Robot expected;
  };
  auto robot = [](std::string start, std::string end, std::string description, int enable,
                  int option, int times, std::vector<std::string> script) {
    Robot r;
    r.Name = "Demo";
    r.StartKey = std::move(start);
    r.EndKey = std::move(end);
    r.Description = std::move(description);
    r.Enable = enable;
    r.RepeatOption = option;
    r.RepeatTimes = times;
    r.Script = std::move(script);
    return r;
  };
  // In the third case the nine characters of "XXXXXXXXX" stand where StartKey= goes, so Ctrl + K
  // remains, and "StartKey = <F2>" loses the seven characters of EndKey=, leaving "y = <F2>".
  // "Desc" is shorter than its key and gives an empty string. The numbers "yes", "  -2x" and "+7"
  // read as 0, -2 and 7, and the ninth line is skipped as the header.
  const Case cases[] = {
      {"LF line ends",
       "[General]\nName=Demo\nStartKey=None\nEndKey=<F11>\nDescription=d\nEnable=1\n"
       "RepeatOption=1\nRepeatTimes=4\n[Script]\nWait(1)\n\n  Send(\"a\")\n",
       robot("None", "<F11>", "d", 1, 1, 4, {"Wait(1)", "", "  Send(\"a\")"})},
      {"stored name differs from the file name",
       "[General]\r\nName=Other\r\nStartKey=\r\nEndKey=\r\nDescription=\r\nEnable=0\r\n"
       "RepeatOption=0\r\nRepeatTimes=0\r\n[Script]\r\n",
       robot("", "", "", 0, 0, 0, {})},
      {"keys are not read, only cut",
       "x\r\n12345Demo\r\nXXXXXXXXXCtrl + K\r\nStartKey = <F2>\r\nDesc\r\nEnable=yes\r\n"
       "RepeatOption=  -2x\r\nRepeatTimes=+7\r\nanything\r\nline\r\n",
       robot("Ctrl + K", "y = <F2>", "", 0, -2, 7, {"line"})},
      {"last line without a line end", "\n\n\n\n\n\n\n\n\nA\r\nB",
       robot("", "", "", 0, 0, 0, {"A", "B"})},
      {"file ends after line 8",
       "[General]\r\nName=Demo\r\nStartKey=a\r\nEndKey=b\r\nDescription=c\r\nEnable=1\r\n"
       "RepeatOption=1\r\nRepeatTimes=2\r\n",
       robot("a", "b", "c", 1, 1, 2, {})},
      {"file ends after line 4", "[General]\r\nName=Demo\r\nStartKey=a\r\nEndKey=b\r\n",
       robot("a", "b", "", 0, 0, 0, {})},
      {"empty file", "", robot("", "", "", 0, 0, 0, {})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder folder;
    folder.Write("Demo.txt", c.bytes);
    Robot loaded;
    // The stale line shows that loading replaces the script rather than adding to it.
    loaded.Script = {"stale"};
    ASSERT_TRUE(LoadRobot(loaded, folder.File("Demo.txt")));
    ExpectSameRobot(loaded, c.expected);
  }
}

TEST(RobotFile, FileNameWinsOverStoredNameEvenInLetterCase) {
  TempFolder folder;
  folder.Write("Demo.txt", "[General]\r\nName=demo\r\n");
  Robot loaded;
  ASSERT_TRUE(LoadRobot(loaded, folder.File("Demo.txt")));
  EXPECT_EQ(loaded.Name, "Demo");
}

TEST(RobotFile, UnreadableFileLoadsAFreshRecord) {
  TempFolder folder;
  Robot loaded = SampleRobot();
  // A failed load resets the robot to a default Robot instead of leaving the sample's values.
  EXPECT_FALSE(LoadRobot(loaded, folder.File("missing.txt")));
  ExpectSameRobot(loaded, Robot());
}

TEST(RobotFile, FailedSaveReportsFailureAndKeepsTheOldFile) {
  TempFolder folder;
  Robot robot = SampleRobot();
  // SaveRobot fails on a missing folder instead of creating it.
  EXPECT_FALSE(SaveRobot(robot, folder.File("no such folder")));

  // A folder standing where the file belongs cannot be replaced: the save must fail cleanly.
  robot.Name = "Blocked";
  std::filesystem::create_directory(folder.File("Blocked.txt"));
  EXPECT_FALSE(SaveRobot(robot, folder.Path()));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("Blocked.txt")));
  // No temporary file is left behind after the failed replace.
  EXPECT_FALSE(PathExists(folder.File("Blocked.txt.tmp")));

  // An existing robot is replaced only by a complete new file.
  robot.Name = "Kept";
  ASSERT_TRUE(SaveRobot(robot, folder.Path()));
  const std::string before = folder.Read("Kept.txt");
  robot.Script.push_back("Wait(5)");
  ASSERT_TRUE(SaveRobot(robot, folder.Path()));
  // The only difference is the added line, so the second save wrote the whole file anew.
  EXPECT_EQ(folder.Read("Kept.txt"), before + "Wait(5)\r\n");
  EXPECT_FALSE(PathExists(folder.File("Kept.txt.tmp")));
}

TEST(RobotFile, ParseDecimalFollowsTheDecimalReadingRules) {
  // Leading blanks and tabs are skipped, then one optional sign, then digits up to the first
  // non-digit. No digit right after the sign gives 0, and values out of range clamp to the int32
  // limits.
  const std::pair<const char*, int32_t> cases[] = {
      {"1", 1},   {" 1", 1},     {"1x", 1},   {"", 0},      {"yes", 0},
      {"-12", -12}, {"+7", 7},   {"\t 42 ", 42}, {"- 1", 0}, {"2147483647", 2147483647},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDecimal(text), expected) << '"' << text << '"';
}

TEST(ProgramPaths, ProgramFolderHoldsTheRunningExecutable) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_FALSE(IsPathSeparator(folder.back()));
  // The program folder followed by a separator must be a prefix of the executable path.
  EXPECT_EQ(ExecutablePath().rfind(folder + kPathSeparator, 0), 0u);
  EXPECT_TRUE(PathExists(folder));
  EXPECT_EQ(RobotPath("Demo"), folder + kPathSeparator + "script" + kPathSeparator + "Demo.txt");
}

TEST(ProgramPaths, EnsureFolderCreatesMissingParentsAndAcceptsATrailingSeparator) {
  TempFolder folder;
  const std::string nested = folder.File("a") + kPathSeparator + "b" + kPathSeparator + "script";
  // The trailing separator is accepted, and both missing parents, a and b, are created.
  EnsureFolder(nested + kPathSeparator);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EnsureFolder(nested);  // already there: nothing to do
  EXPECT_TRUE(std::filesystem::is_directory(nested));
}

}  // namespace
}  // namespace tavrix
