// Short and long names, and file versions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/host_files.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(FileGetShortName, ShortAndLongFormsLeadBackToTheSameFile) {
  TempFolder folder;
  folder.Write("a rather long file name.text", "x");
  const std::string longPath = folder.File("a rather long file name.text");
  ScriptOutcome outcome = RunScript({
      "$short = FileGetShortName(" + Quoted(longPath) + ")",
      "$r = FileGetLongName($short) & \"|\" & FileReadLine($short) & \"|\" & $short",
  });
  const std::string expectedStart = longPath + "|x|";
  ASSERT_EQ(outcome.result.substr(0, expectedStart.size()), expectedStart);
  const std::string shortPath = outcome.result.substr(expectedStart.size());
#ifdef _WIN32
  // The last part is an 8.3 name.
  const std::string shortName = shortPath.substr(shortPath.rfind('\\') + 1);
  EXPECT_LE(shortName.size(), 12u) << shortPath;
  EXPECT_EQ(shortName.find(' '), std::string::npos) << shortPath;
#else
  EXPECT_EQ(shortPath, longPath) << "native files have one name";
#endif
}

TEST(FileGetShortName, APathWithoutAnotherFormComesBackUnchanged) {
  TempFolder folder;
  const std::string missing = folder.File("not here.txt");
  ScriptOutcome outcome = RunScript({"$r = FileGetShortName(" + Quoted(missing) +
                                     ") & \"|\" & FileGetLongName(" + Quoted(missing) + ")"});
  EXPECT_EQ(outcome.result, missing + "|" + missing);
}

TEST(FileGetVersion, AFileWithoutAVersionResourceGivesZeros) {
  TempFolder folder;
  folder.Write("plain.txt", "no resources here");
  for (const std::string& path : {folder.File("plain.txt"), folder.File("missing.exe")}) {
    ScriptOutcome outcome =
        RunScript({"$r = FileGetVersion(" + Quoted(path) + ") & \" \" & @error"});
    EXPECT_EQ(outcome.result, "0.0.0.0 1") << path;
  }
}

#ifdef _WIN32
TEST(FileGetVersion, ASystemLibraryHasItsVersion) {
  char systemFolder[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryA(systemFolder, MAX_PATH), 0u);
  const std::string library = std::string(systemFolder) + "\\kernel32.dll";
  ScriptOutcome outcome =
      RunScript({"$r = FileGetVersion(" + Quoted(library) + ") & \" \" & @error"});
  ASSERT_GE(outcome.result.size(), 9u);
  EXPECT_EQ(outcome.result.substr(outcome.result.size() - 2), " 0");
  EXPECT_NE(outcome.result, "0.0.0.0 0");
  EXPECT_EQ(std::count(outcome.result.begin(), outcome.result.end(), '.'), 3);
}
#endif

}  // namespace
}  // namespace tavrix
