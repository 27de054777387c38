// FILERECYCLE and FILERECYCLEEMPTY. Under Wine the recycle bin is the freedesktop trash under
// XDG_DATA_HOME, which the test build points at a folder of its own; the tests refuse to run
// against any other trash. Natively there is no bin: nothing may be deleted.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

#ifdef TAVRIX_TEST_TRASH
// The isolated trash's folder of recycled files, as Windows names it; empty when this process
// was not started with the isolated trash.
std::string IsolatedTrashFiles() {
  const std::string expected = TAVRIX_TEST_TRASH;
  if (HostEnvironment().Get("XDG_DATA_HOME") != expected) return {};
  std::string path = "Z:" + expected + "/Trash/files";
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

TEST(FileRecycle, MovesMatchingFilesToTheBinAndEmptyingClearsIt) {
  const std::string trash = IsolatedTrashFiles();
  if (trash.empty()) GTEST_SKIP() << "not started with the test build's own trash";
  testing::TempFolder folder;
  folder.Write("bin-me-1.log", "one");
  folder.Write("bin-me-2.log", "two");
  folder.Write("keep-me.txt", "three");
  ScriptOutcome outcome = RunScript(
      {"FileChangeDir('" + folder.Path() + "')", "$a = FileRecycle('bin-me-*.log')",
       "$b = FileRecycle('" + folder.File("not-there.log") + "')",
       "$r = $a & '|' & $b & '|' & FileExists('bin-me-1.log') & FileExists('bin-me-2.log') & "
       "FileExists('keep-me.txt')"});
  EXPECT_EQ(outcome.result, "1|0|001");
  EXPECT_TRUE(std::filesystem::exists(trash + "\\bin-me-1.log"));
  EXPECT_TRUE(std::filesystem::exists(trash + "\\bin-me-2.log"));

  EXPECT_EQ(RunScript({"$r = FileRecycleEmpty()"}).result, "1");
  EXPECT_FALSE(std::filesystem::exists(trash + "\\bin-me-1.log"));
  EXPECT_FALSE(std::filesystem::exists(trash + "\\bin-me-2.log"));
}
#endif

#ifndef _WIN32
TEST(FileRecycle, WithoutABinNothingIsDeleted) {
  testing::TempFolder folder;
  folder.Write("kept.txt", "still here");
  ScriptOutcome outcome = RunScript(
      {"$r = FileRecycle('" + folder.File("kept.txt") + "') & FileRecycleEmpty()"});
  EXPECT_EQ(outcome.result, "00");
  EXPECT_EQ(folder.Read("kept.txt"), "still here");
}
#endif

}  // namespace
}  // namespace tavrix
