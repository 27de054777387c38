// FILECOPY and FILEMOVE on real files: patterns, renaming, overwriting, and nothing lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/host_files.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// Wraps text in double quotes so that a path can be placed in a script line as a string literal.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Builds a path relative to the scratch folder with the platform's separator, e.g. Join("from",
// "a.txt").
std::string Join(const std::string& folder, const std::string& name) {
  return folder + kPathSeparator + name;
}

// Each test gets a new fixture and so a fresh TempFolder. SetUp fills "from" with a.txt, b.txt and
// c.ini and leaves "to" empty. From and To give full paths for scripts, while ReadTo and ReadFrom
// read back contents by name relative to the scratch folder.
class FileCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder_.File("from"));
    std::filesystem::create_directory(folder_.File("to"));
    folder_.Write(Join("from", "a.txt"), "alpha");
    folder_.Write(Join("from", "b.txt"), "beta");
    folder_.Write(Join("from", "c.ini"), "gamma");
  }
  std::string From(const std::string& name) const { return folder_.File(Join("from", name)); }
  std::string To(const std::string& name) const { return folder_.File(Join("to", name)); }
  std::string ReadTo(const std::string& name) const { return folder_.Read(Join("to", name)); }
  std::string ReadFrom(const std::string& name) const { return folder_.Read(Join("from", name)); }

  TempFolder folder_;
};

// "*.txt" matches a.txt and b.txt but not c.ini. Each copy keeps its name and takes the extension
// from the "*.bak" destination, and the sources stay in place.
TEST_F(FileCopyTest, APatternCopiesEveryMatchWithTheExtensionChanged) {
  ScriptOutcome outcome =
      RunScript({"$r = FileCopy(" + Quoted(From("*.txt")) + ", " + Quoted(To("*.bak")) + ")"});
  EXPECT_EQ(outcome.result, "1");
  EXPECT_EQ(ReadTo("a.bak"), "alpha");
  EXPECT_EQ(ReadTo("b.bak"), "beta");
  EXPECT_FALSE(PathExists(To("c.bak")));
  EXPECT_EQ(ReadFrom("a.txt"), "alpha");
}

// A folder given as the source copies every file in it, whatever its extension, keeping each name.
TEST_F(FileCopyTest, AFolderStandsForAllItsFiles) {
  EXPECT_EQ(RunScript({"$r = FileCopy(" + Quoted(folder_.File("from")) + ", " +
                       Quoted(folder_.File("to")) + ")"})
                .result,
            "1");
  EXPECT_EQ(ReadTo("a.txt"), "alpha");
  EXPECT_EQ(ReadTo("c.ini"), "gamma");
}

// Without the overwrite flag the copy gives 0 and leaves "old" as it was; with 1 the content is
// replaced. Counting exactly one entry in "to" afterwards shows that the copy left no extra file
// behind.
TEST_F(FileCopyTest, AnExistingDestinationNeedsOverwrite) {
  folder_.Write(Join("to", "a.txt"), "old");
  // The call is left unclosed so that each use can finish it with either ")" or ", 1)".
  const std::string copy = "FileCopy(" + Quoted(From("a.txt")) + ", " + Quoted(To("a.txt"));
  EXPECT_EQ(RunScript({"$r = " + copy + ")"}).result, "0");
  EXPECT_EQ(ReadTo("a.txt"), "old");
  EXPECT_EQ(RunScript({"$r = " + copy + ", 1)"}).result, "1");
  EXPECT_EQ(ReadTo("a.txt"), "alpha");
  // Nothing of the copy's making is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.File("to")), {}), 1);
}

// The three calls cover a pattern that matches nothing, a copy into a folder that does not exist,
// and a move there even with overwrite. Every one must give 0, a.txt must stay in "from", and "to"
// must stay empty.
TEST_F(FileCopyTest, NothingMatchedOrAMissingFolderGivesZeroAndChangesNothing) {
  const std::string cases[] = {
      "FileCopy(" + Quoted(From("*.doc")) + ", " + Quoted(To("*.*")) + ")",
      "FileCopy(" + Quoted(From("a.txt")) + ", " + Quoted(folder_.File(Join("none", "a.txt"))) +
          ")",
      "FileMove(" + Quoted(From("a.txt")) + ", " + Quoted(folder_.File(Join("none", "a.txt"))) +
          ", 1)",
  };
  for (const std::string& call : cases) {
    EXPECT_EQ(RunScript({"$r = " + call}).result, "0") << call;
  }
  EXPECT_EQ(ReadFrom("a.txt"), "alpha");
  EXPECT_TRUE(std::filesystem::is_empty(folder_.File("to")));
}

// "moved.*" keeps a.txt's extension, giving moved.txt. The first move of b.txt meets the existing
// file and gives 0; the second, with the flag, replaces it, so the three results read "101".
TEST_F(FileCopyTest, MoveRenamesAndReplacesOnlyWithOverwrite) {
  folder_.Write(Join("to", "b.txt"), "old");
  ScriptOutcome outcome = RunScript({
      "$r = FileMove(" + Quoted(From("a.txt")) + ", " + Quoted(To("moved.*")) + ")",
      "$r = $r & FileMove(" + Quoted(From("b.txt")) + ", " + Quoted(To("b.txt")) + ")",
      "$r = $r & FileMove(" + Quoted(From("b.txt")) + ", " + Quoted(To("b.txt")) + ", 1)",
  });
  EXPECT_EQ(outcome.result, "101");
  EXPECT_EQ(ReadTo("moved.txt"), "alpha");
  EXPECT_EQ(ReadTo("b.txt"), "beta");
  EXPECT_FALSE(PathExists(From("a.txt")));
  EXPECT_FALSE(PathExists(From("b.txt")));
  EXPECT_EQ(ReadFrom("c.ini"), "gamma");
}

// The current directory is changed for the process and put back before any check, so later tests
// see the directory they started with. The relative names are resolved against the scratch folder,
// and the copy into "to" renames c.ini to d.ini.
TEST_F(FileCopyTest, RelativePathsUseTheCurrentDirectory) {
  const std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_.Path());
  ScriptOutcome outcome = RunScript({"$r = FileCopy(\"from" + std::string(1, kPathSeparator) +
                                     "c.ini\", \"to" + std::string(1, kPathSeparator) +
                                     "d.ini\")"});
  std::filesystem::current_path(before);
  EXPECT_EQ(outcome.result, "1");
  EXPECT_EQ(ReadTo("d.ini"), "gamma");
}

}  // namespace
}  // namespace tavrix

namespace tavrix {
namespace {

TEST_F(FileCopyTest, InstallCopiesOneNamedFile) {
  // FileInstall into a folder keeps the source name, while a full file path as the destination
  // renames the copy.
  const std::string install = "FileInstall(" + Quoted(From("a.txt")) + ", ";
  EXPECT_EQ(RunScript({"$r = " + install + Quoted(folder_.File("to")) + ")"}).result, "1");
  EXPECT_EQ(ReadTo("a.txt"), "alpha");
  EXPECT_EQ(RunScript({"$r = " + install + Quoted(To("renamed.txt")) + ")"}).result, "1");
  EXPECT_EQ(ReadTo("renamed.txt"), "alpha");

  // As with FILECOPY, an existing file is only replaced when the overwrite flag is 1.
  folder_.Write(Join("to", "b.txt"), "old");
  const std::string overB = "FileInstall(" + Quoted(From("b.txt")) + ", " + Quoted(To("b.txt"));
  EXPECT_EQ(RunScript({"$r = " + overB + ")"}).result, "0");
  EXPECT_EQ(ReadTo("b.txt"), "old");
  EXPECT_EQ(RunScript({"$r = " + overB + ", 1)"}).result, "1");
  EXPECT_EQ(ReadTo("b.txt"), "beta");

  // A pattern or a folder is not one file.
  EXPECT_EQ(RunScript({"$r = FileInstall(" + Quoted(From("*.txt")) + ", " +
                       Quoted(folder_.File("to")) + ", 1)"})
                .result,
            "0");
  // A folder as the source gives 0 just as a pattern does, even though the destination does not
  // exist.
  EXPECT_EQ(RunScript({"$r = FileInstall(" + Quoted(folder_.File("from")) + ", " +
                       Quoted(To("x")) + ")"})
                .result,
            "0");
}

}  // namespace
}  // namespace tavrix
