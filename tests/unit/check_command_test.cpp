/*
 * Runs CheckRobotScript on robot files written to a temporary folder and compares its status and
 * printed text. A clean script prints nothing, and each lexical error prints a block with the line
 * number counted within the script. A file without a readable [Script] section, or one that does
 * not exist, prints a single naming line.
 */
#include "cli/check_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "builtins/builtin_table.h"
#include "platform/sim/sim_environment.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// A [General] section followed by the [Script] heading; line numbers in the reports count from the
// first line after this heading.
constexpr char kHeader[] =
    "[General]\r\nName=R\r\nStartKey=None\r\nEndKey=<F11>\r\nDescription=\r\nEnable=1\r\n"
    "RepeatOption=0\r\nRepeatTimes=1\r\n[Script]\r\n";

// Collects everything the check prints into errors and hands back its status.
int Check(const TempFolder& folder, const std::string& name, std::string& errors) {
  std::ostringstream out;
  int status = CheckRobotScript(folder.File(name), SimEnvironment(), StandardBuiltins(), out);
  errors = out.str();
  return status;
}

TEST(CheckCommand, CleanScriptPrintsNothing) {
  TempFolder folder;
  // A line beginning with Comment: is accepted whatever follows it.
  folder.Write("R.txt", std::string(kHeader) + "MouseClick(\"left\")\r\nComment: ?? not a script line\r\n");
  std::string errors;
  EXPECT_EQ(Check(folder, "R.txt", errors), kCheckClean);
  EXPECT_EQ(errors, "");
}

TEST(CheckCommand, EveryLexicalErrorIsReportedWithItsFileLineNumber) {
  TempFolder folder;
  folder.Write("R.txt", std::string(kHeader) +
                            "Comment: first\r\n"
                            "x = @\r\n"
                            "\r\n"
                            "Send('fine')\r\n"
                            "Send('open\r\n");
  std::string errors;
  EXPECT_EQ(Check(folder, "R.txt", errors), kCheckFoundErrors);
  EXPECT_EQ(errors,
            "Line 2:\n\nx = @\nx = ^ ERROR\n\nError: Badly formated variable or macro.\n\n"
            "Line 5:\n\nSend('open\nSend(^ ERROR\n\nError: String missing closing quote.\n\n");
}

TEST(CheckCommand, FileWithoutScriptSectionIsNamedInOneLine) {
  TempFolder folder;
  folder.Write("R.txt", "[General]\r\nName=R\r\n");
  // An existing file that lacks the section and a missing file give the same status and the same
  // message form.
  for (const char* name : {"R.txt", "missing.txt"}) {
    std::string errors;
    EXPECT_EQ(Check(folder, name, errors), kCheckUnreadable);
    EXPECT_EQ(errors, "tavrix-run: cannot read a [Script] section from " + folder.File(name) + "\n");
  }
}

}  // namespace
}  // namespace tavrix
