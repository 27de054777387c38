// Path built-ins on real files in a scratch folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/host_files.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// Wraps a path in double quotes so it can be spliced into a script line as a string literal.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(FileExists, PlainPathsAndPatterns) {
  TempFolder folder;
  folder.Write("here.txt", "x");
  struct Case {
    std::string path;
    const char* expected;
  };
  // A pattern exists when any file matches it, with * and ? as wildcards, so h?re.* finds
  // here.txt. The folder's own path also counts.
  const Case cases[] = {
      {folder.File("here.txt"), "1"},  {folder.File("gone.txt"), "0"},
      {folder.Path(), "1"},            {folder.File("*.txt"), "1"},
      {folder.File("h?re.*"), "1"},    {folder.File("*.doc"), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunScript({"$r = FileExists(" + Quoted(c.path) + ")"}).result, c.expected)
        << c.path;
  }
}

// FileDelete gives 1 when a pattern removes files and 0 otherwise. The second call finds nothing
// left and the third names a missing file, so the joined result is 100. The folder sub.txt matches
// *.txt but stays.
TEST(FileDelete, EveryMatchingFileButNoFolders) {
  TempFolder folder;
  folder.Write("a.txt", "");
  folder.Write("b.txt", "");
  folder.Write("keep.ini", "");
  std::filesystem::create_directory(folder.File("sub.txt"));
  ScriptOutcome outcome = RunScript({
      "$r = FileDelete(" + Quoted(folder.File("*.txt")) + ")",
      "$r = $r & FileDelete(" + Quoted(folder.File("*.txt")) + ")",  // nothing left to delete
      "$r = $r & FileDelete(" + Quoted(folder.File("missing")) + ")",
  });
  EXPECT_EQ(outcome.result, "100");
  EXPECT_FALSE(PathExists(folder.File("a.txt")));
  EXPECT_FALSE(PathExists(folder.File("b.txt")));
  EXPECT_TRUE(PathExists(folder.File("keep.ini")));
  EXPECT_TRUE(PathExists(folder.File("sub.txt")));

  // A folder's path stands for all the files in it.
  folder.Write("sub.txt" + std::string(1, kPathSeparator) + "inner", "");
  // Naming a folder deletes the files inside it but keeps the folder, which is left empty.
  EXPECT_EQ(RunScript({"$r = FileDelete(" + Quoted(folder.File("sub.txt")) + ")"}).result, "1");
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("sub.txt")));
}

TEST(DirCreate, MakesMissingParentsAndAcceptsOnlyAPlainFolder) {
  TempFolder folder;
  folder.Write("file", "");
  const std::string deep = folder.File("one") + kPathSeparator + "two" + kPathSeparator + "three";
  // DirCreate makes the whole missing chain and gives 1. It also gives 1 when the path is already
  // a folder, and 0 when a file has the name or stands where a parent folder would be, hence 1100.
  ScriptOutcome outcome = RunScript({
      "$r = DirCreate(" + Quoted(deep) + ")",
      "$r = $r & DirCreate(" + Quoted(deep) + ")",             // already a folder
      "$r = $r & DirCreate(" + Quoted(folder.File("file")) + ")",  // a file is in the way
      "$r = $r & DirCreate(" + Quoted(folder.File("file") + kPathSeparator + "below") + ")",
  });
  EXPECT_EQ(outcome.result, "1100");
  EXPECT_TRUE(std::filesystem::is_directory(deep));
}

// Without the flag, DirRemove refuses a folder with contents (0) but removes an empty one (1).
// With the flag 1 the whole tree goes (1), and a second removal finds nothing (0), giving 0110.
TEST(DirRemove, EmptyOnlyUnlessRecursive) {
  TempFolder folder;
  const std::string tree = folder.File("tree");
  std::filesystem::create_directories(tree + kPathSeparator + "inner");
  folder.Write("tree" + std::string(1, kPathSeparator) + "file.txt", "x");
  std::filesystem::create_directory(folder.File("empty"));
  ScriptOutcome outcome = RunScript({
      "$r = DirRemove(" + Quoted(tree) + ")",
      "$r = $r & DirRemove(" + Quoted(folder.File("empty")) + ")",
      "$r = $r & DirRemove(" + Quoted(tree) + ", 1)",
      "$r = $r & DirRemove(" + Quoted(tree) + ", 1)",
  });
  EXPECT_EQ(outcome.result, "0110");
  EXPECT_FALSE(PathExists(tree));
  EXPECT_FALSE(PathExists(folder.File("empty")));
}

TEST(FileChangeDir, RelativePathsFollowTheNewDirectory) {
  TempFolder folder;
  folder.Write("marker.txt", "here");
  // The script changes the process's working directory, so the test saves it here and restores it
  // afterwards for the tests that follow.
  const std::string before = std::filesystem::current_path().string();
  ScriptOutcome outcome = RunScript({
      "$r = FileChangeDir(" + Quoted(folder.Path()) + ")",
      "$r = $r & FileReadLine(\"marker.txt\")",
      "$r = $r & FileChangeDir(" + Quoted(folder.File("missing")) + ")",
      "$r = $r & FileExists(\"marker.txt\")",
  });
  std::filesystem::current_path(before);
  // The successful change gives 1, and marker.txt is then read relative to the new directory.
  // Changing to a missing folder gives 0 and stays put, so marker.txt still exists and gives 1.
  EXPECT_EQ(outcome.result, "1here01");
}

// 5000000000 is past 2^32 (4294967296), so a size held in 32 bits would not match. The missing
// file gives 0, and @error 1 is joined after it as "01".
TEST(FileGetSize, SizesBeyondFourGigabytes) {
  TempFolder folder;
  folder.Write("small.bin", std::string(1234, 'x'));
  std::filesystem::resize_file(folder.File("small.bin"), 1234);
  {
    // A sparse file costs no disk space.
    std::ofstream(folder.File("big.bin"), std::ios::binary);
    std::filesystem::resize_file(folder.File("big.bin"), 5000000000ull);
  }
  ScriptOutcome outcome = RunScript({
      "$r = FileGetSize(" + Quoted(folder.File("small.bin")) + ")",
      "$r = $r & \" \" & FileGetSize(" + Quoted(folder.File("big.bin")) + ")",
      "$r = $r & \" \" & FileGetSize(" + Quoted(folder.File("none")) + ") & @error",
  });
  EXPECT_EQ(outcome.result, "1234 5000000000 01");
}

// Attribute letters come back in a fixed order, R before A, and a folder gives D. A missing path
// gives an empty string with @error set to 1.
TEST(FileGetAttrib, LettersInTheirOrder) {
  TempFolder folder;
  folder.Write("plain.txt", "");
  folder.Write("locked.txt", "");
  // Removing the owner's write permission makes FileGetAttrib report the file as R.
  std::filesystem::permissions(folder.File("locked.txt"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  ScriptOutcome outcome = RunScript({
      "$r = FileGetAttrib(" + Quoted(folder.File("plain.txt")) + ")",
      "$r = $r & \" \" & FileGetAttrib(" + Quoted(folder.File("locked.txt")) + ")",
      "$r = $r & \" \" & FileGetAttrib(" + Quoted(folder.Path()) + ")",
      "$r = $r & \" [\" & FileGetAttrib(" + Quoted(folder.File("none")) + ") & \"]\" & @error",
  });
  // Write permission is given back once the script has run, so the file does not stay read-only.
  std::filesystem::permissions(folder.File("locked.txt"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(outcome.result, "A RA D []1");
}

}  // namespace
}  // namespace tavrix

namespace tavrix {
namespace {

// Without the recursion flag, *.txt reaches only a.txt, so sub/b.txt stays plain A. With 1 it
// reaches b.txt as well. Letters ignore case and one string can hold several changes, so -R+A
// clears R from both files.
TEST(FileSetAttrib, ReadOnlyOnAndOffWithRecursion) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("sub"));
  folder.Write("a.txt", "");
  folder.Write(std::string("sub") + kPathSeparator + "b.txt", "");
  const std::string a = Quoted(folder.File("a.txt"));
  const std::string b = Quoted(folder.File(std::string("sub") + kPathSeparator + "b.txt"));
  const std::string all = Quoted(folder.File("*.txt"));
  ScriptOutcome outcome = RunScript({
      "$r = FileSetAttrib(" + all + ", \"+r\") & FileGetAttrib(" + a + ") & FileGetAttrib(" + b +
          ")",
      "$r = $r & \" \" & FileSetAttrib(" + all + ", \"+R\", 1) & FileGetAttrib(" + b + ")",
      "$r = $r & \" \" & FileSetAttrib(" + all + ", \"-R+A\", 1) & FileGetAttrib(" + a + ") & "
          "FileGetAttrib(" + b + ")",
  });
  EXPECT_EQ(outcome.result, "1RAA 1RA 1AA");
}

TEST(FileSetAttrib, UnknownLettersChangeNothing) {
  TempFolder folder;
  folder.Write("a.txt", "");
  const std::string a = Quoted(folder.File("a.txt"));
  // One bad part rejects the whole string, so R is not set even when it comes first and the file
  // stays A. Bad parts include an unknown letter, a letter the call cannot set such as D, or a
  // missing leading sign.
  for (const char* changes : {"+X", "R", "+RD", "+R-C", "+R?"}) {
    ScriptOutcome outcome = RunScript({"$r = FileSetAttrib(" + a + ", \"" + changes +
                                       "\") & FileGetAttrib(" + a + ")"});
    EXPECT_EQ(outcome.result, "0A") << changes;
  }
  // A missing file also gives 0.
  EXPECT_EQ(RunScript({"$r = FileSetAttrib(" + Quoted(folder.File("none")) + ", \"+R\")"}).result,
            "0");
}

#ifdef _WIN32
// The system keeps the archive bit of a file on Linux whatever is asked (Wine derives it).
TEST(FileSetAttrib, HiddenAndSystemOnTheSystem) {
  TempFolder folder;
  folder.Write("a.txt", "");
  const std::string a = Quoted(folder.File("a.txt"));
  // The hidden and system letters follow R and A in the output: +RH gives RAH, -rh+s gives AS, and
  // -S returns the file to A.
  ScriptOutcome outcome = RunScript({
      "$r = FileSetAttrib(" + a + ", \"+RH\") & FileGetAttrib(" + a + ")",
      "$r = $r & FileSetAttrib(" + a + ", \"-rh+s\") & FileGetAttrib(" + a + ")",
      "$r = $r & FileSetAttrib(" + a + ", \"-S\") & FileGetAttrib(" + a + ")",
  });
  EXPECT_EQ(outcome.result, "1RAH1AS1A");
}
#else
// Asking for the hidden bit here reports failure with 0.
TEST(FileSetAttrib, BitsTheNativeBuildCannotStoreGiveZero) {
  TempFolder folder;
  folder.Write("a.txt", "");
  EXPECT_EQ(RunScript({"$r = FileSetAttrib(" + Quoted(folder.File("a.txt")) + ", \"+H\")"}).result,
            "0");
}
#endif

}  // namespace
}  // namespace tavrix

namespace tavrix {
namespace {

// Each test gets a fresh scratch folder holding source/top.txt and source/nested/deep.txt. Call
// runs DirCopy or DirMove on two paths inside that folder and returns the script's result.
class DirCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // create_directories makes source together with nested, so both writes in SetUp have a folder
    // to land in.
    std::filesystem::create_directories(Inside("source", "nested"));
    folder_.Write(Join("source", "top.txt"), "top");
    folder_.Write(Join("source", Join("nested", "deep.txt")), "deep");
  }
  static std::string Join(const std::string& a, const std::string& b) {
    return a + kPathSeparator + b;
  }
  std::string Inside(const std::string& a, const std::string& b) const {
    return folder_.File(Join(a, b));
  }
  // overwrite is pasted into the argument list as it stands, so callers pass ", 1" with its comma.
  // The empty default adds no third argument.
  std::string Call(const std::string& function, const std::string& from, const std::string& to,
                   const std::string& overwrite = "") const {
    return RunScript({"$r = " + function + "(" + Quoted(folder_.File(from)) + ", " +
                      Quoted(folder_.File(to)) + overwrite + ")"})
        .result;
  }

  TempFolder folder_;
};

TEST_F(DirCopyTest, CopiesTheWholeTreeIntoANewFolder) {
  // made does not exist yet, so DirCopy must create the missing parents. The source keeps its
  // files after the copy.
  EXPECT_EQ(Call("DirCopy", "source", Join("made", "copy")), "1");
  EXPECT_EQ(folder_.Read(Join("made", Join("copy", "top.txt"))), "top");
  EXPECT_EQ(folder_.Read(Join("made", Join("copy", Join("nested", "deep.txt")))), "deep");
  EXPECT_EQ(folder_.Read(Join("source", "top.txt")), "top");
}

// Without overwrite, an existing target makes the copy fail and old files stay untouched. With it,
// source files replace same-named ones, while own.txt, which has no counterpart, survives.
TEST_F(DirCopyTest, AnExistingDestinationOnlyWithOverwrite) {
  std::filesystem::create_directory(folder_.File("target"));
  folder_.Write(Join("target", "top.txt"), "old");
  folder_.Write(Join("target", "own.txt"), "own");
  EXPECT_EQ(Call("DirCopy", "source", "target"), "0");
  EXPECT_EQ(folder_.Read(Join("target", "top.txt")), "old");
  EXPECT_EQ(Call("DirCopy", "source", "target", ", 1"), "1");
  EXPECT_EQ(folder_.Read(Join("target", "top.txt")), "top");
  EXPECT_EQ(folder_.Read(Join("target", "own.txt")), "own");
  EXPECT_EQ(folder_.Read(Join("target", Join("nested", "deep.txt"))), "deep");
}

// Each call must give 0: the source is a file or missing, the destination is a file, or the
// destination lies inside the source. The final checks confirm that no failed call created a
// folder or changed the file.
TEST_F(DirCopyTest, RefusesWhatIsNotAFolderOrLiesInsideTheSource) {
  folder_.Write("file.txt", "x");
  EXPECT_EQ(Call("DirCopy", "file.txt", "elsewhere"), "0");
  EXPECT_EQ(Call("DirCopy", "missing", "elsewhere"), "0");
  EXPECT_EQ(Call("DirCopy", "source", "file.txt", ", 1"), "0");
  EXPECT_EQ(Call("DirCopy", "source", Join("source", "inner"), ", 1"), "0");
  EXPECT_EQ(Call("DirMove", "source", Join("source", "inner"), ", 1"), "0");
  EXPECT_EQ(Call("DirMove", "file.txt", "elsewhere"), "0");
  EXPECT_FALSE(PathExists(folder_.File("elsewhere")));
  EXPECT_FALSE(PathExists(Inside("source", "inner")));
  EXPECT_EQ(folder_.Read("file.txt"), "x");
}

// Moving to a new name removes the source. Moving onto an existing folder fails without overwrite
// and keeps the source; with overwrite the files merge and the source goes away.
TEST_F(DirCopyTest, MoveRenamesOrMergesWithOverwrite) {
  EXPECT_EQ(Call("DirMove", "source", "moved"), "1");
  EXPECT_FALSE(PathExists(folder_.File("source")));
  EXPECT_EQ(folder_.Read(Join("moved", Join("nested", "deep.txt"))), "deep");

  std::filesystem::create_directory(folder_.File("other"));
  folder_.Write(Join("other", "own.txt"), "own");
  EXPECT_EQ(Call("DirMove", "moved", "other"), "0");
  EXPECT_TRUE(PathExists(folder_.File("moved")));
  EXPECT_EQ(Call("DirMove", "moved", "other", ", 1"), "1");
  EXPECT_FALSE(PathExists(folder_.File("moved")));
  EXPECT_EQ(folder_.Read(Join("other", "top.txt")), "top");
  EXPECT_EQ(folder_.Read(Join("other", "own.txt")), "own");
}

}  // namespace
}  // namespace tavrix
