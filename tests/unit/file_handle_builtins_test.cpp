// Files and searches by handle, on real files in a scratch folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// A script string literal holding `text` (test paths carry no double quotes).
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// True only when the script made exactly one report and that report contains "Error: " followed by
// the message.
bool Reports(const ScriptOutcome& outcome, const std::string& message) {
  return outcome.reports.size() == 1 &&
         outcome.reports[0].find("Error: " + message) != std::string::npos;
}

// Both texts must match the engine's report character for character, the spaces included, because
// Reports looks for them as substrings.
const char kTableFull[] = "Unable to open file, the maximum number of open files has been exceeded.";
const char kBadHandle[] = "File handle invalid.  Make sure that the FileOpen command succeeded.";

// The table has 64 slots, so the handles run from 0 to 63. In the first script the reopen after
// FileClose(5) takes slot 5 again, and the search then needs a 65th slot. That stops the script
// before the assignment completes, so $r keeps its empty value.
TEST(FileHandleTable, SixtyFourHandlesThenTheTableIsFull) {
  TempFolder folder;
  folder.Write("a.txt", "x");
  const std::string name = Quoted(folder.File("a.txt"));
  // Handles are the lowest free slots; a closed slot is given out again.
  ScriptOutcome filled = RunScript({
      "$r = \"\"",
      "For $i = 1 To 64",
      "$h = FileOpen(" + name + ", 0)",
      "Next",
      "FileClose(5)",
      "$r = $h & \" \" & FileOpen(" + name + ", 0) & \" \" & FileFindFirstFile(" + name + ")",
  });
  EXPECT_TRUE(Reports(filled, kTableFull));
  EXPECT_EQ(filled.result, "");

  // Sixty-four opens leave $h at 63; after closing 5, the next open gets 5, giving "63 5".
  ScriptOutcome reused = RunScript({
      "For $i = 1 To 64",
      "$h = FileOpen(" + name + ", 0)",
      "Next",
      "FileClose(5)",
      "$r = $h & \" \" & FileOpen(" + name + ", 0)",
  });
  EXPECT_TRUE(reused.reports.empty());
  EXPECT_EQ(reused.result, "63 5");

  // A search takes a slot like a file does.
  ScriptOutcome searches = RunScript({
      "For $i = 1 To 64",
      "$h = FileFindFirstFile(" + name + ")",
      "Next",
      "$r = $h",
      "FileFindFirstFile(" + name + ")",
  });
  EXPECT_TRUE(Reports(searches, kTableFull));
  EXPECT_EQ(searches.result, "63");
}

// Every script gains a final "not reached" line and must stop with the bad-handle report. The
// cases cover 64 and -1 outside 0 to 63, free slots, a double close, a search handle used as a
// file, and a file handle used as a search.
TEST(FileHandleTable, HandlesThatNameNoOpenFileAreFatal) {
  TempFolder folder;
  folder.Write("a.txt", "x");
  const std::string name = Quoted(folder.File("a.txt"));
  const std::string search = "$s = FileFindFirstFile(" + name + ")";
  const std::vector<std::vector<std::string>> scripts = {
      {"FileClose(64)"},
      {"FileClose(-1)"},
      {"FileClose(0)"},  // a free slot
      {"$h = FileOpen(" + name + ", 0)", "FileClose($h)", "FileClose($h)"},
      {"FileReadLine(3)"},
      {"FileRead(0, 1)"},
      {"FileWrite(63, \"x\")"},
      {"FileWriteLine(64, \"x\")"},
      {search, "FileReadLine($s)"},  // a search is not a file
      {search, "FileWrite($s, \"x\")"},
      {"$h = FileOpen(" + name + ", 0)", "FileFindNextFile($h)"},
      {"FileFindNextFile(0)"},
  };
  // Each script is copied, so the appended line does not change the table. lines[lines.size() - 2]
  // is the script's own last line, the one expected to fail.
  for (std::vector<std::string> lines : scripts) {
    lines.push_back("$r = \"not reached\"");
    ScriptOutcome outcome = RunScript(lines);
    EXPECT_TRUE(Reports(outcome, kBadHandle)) << lines[lines.size() - 2];
    EXPECT_EQ(outcome.result, "") << lines[lines.size() - 2];
  }
}

TEST(FileOpen, ModesReadAppendAndWrite) {
  TempFolder folder;
  folder.Write("a.txt", "old\r\n");
  const std::string name = Quoted(folder.File("a.txt"));
  const std::string fresh = Quoted(folder.File("fresh.txt"));
  const std::string missing = Quoted(folder.File("missing.txt"));
  // Opening a missing file for reading, or using modes 3 or -1, gives -1 without a fatal report.
  // Mode 1 appends after "old" with a CRLF line end. Mode 2 creates fresh.txt, and on the second
  // open truncates it, so only "second" remains.
  ScriptOutcome outcome = RunScript({
      "$r = FileOpen(" + missing + ", 0) & FileOpen(" + name + ", 3) & FileOpen(" + name +
          ", -1)",
      "$a = FileOpen(" + name + ", 1)",
      "FileWriteLine($a, \"appended\")",
      "FileClose($a)",
      "$w = FileOpen(" + fresh + ", 2)",  // created
      "FileWrite($w, \"first\")",
      "FileClose($w)",
      "$w = FileOpen(" + fresh + ", 2)",  // truncated
      "FileWrite($w, \"second\")",
      "FileClose($w)",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "-1-1-1");
  EXPECT_EQ(folder.Read("a.txt"), "old\r\nappended\r\n");
  EXPECT_EQ(folder.Read("fresh.txt"), "second");
}

TEST(FileReadLine, EveryLineEndGivesTheSameLines) {
  // The four contents use CRLF, LF, CR, and a mix where "\n\r" ends "two" and then an empty line.
  // A trailing line end makes no difference, and a fifth read gives "" with @error -1.
  const char* contents[] = {"one\r\ntwo\r\n\r\nfour", "one\ntwo\n\nfour\n", "one\rtwo\r\rfour\r",
                            "one\r\ntwo\n\rfour"};
  for (const char* content : contents) {
    TempFolder folder;
    folder.Write("lines.txt", content);
    ScriptOutcome outcome = RunScript({
        "$h = FileOpen(" + Quoted(folder.File("lines.txt")) + ", 0)",
        "$r = \"\"",
        "For $i = 1 To 4",
        "$r = $r & \"[\" & FileReadLine($h) & \"]\"",
        "Next",
        "$last = FileReadLine($h)",
        "$r = $r & \" \" & @error & \"[\" & $last & \"]\"",
    });
    EXPECT_TRUE(outcome.reports.empty());
    EXPECT_EQ(outcome.result, "[one][two][][four] -1[]") << content;
  }
}

TEST(FileReadLine, NumberedLinesStartFromTheTopEachTime) {
  TempFolder folder;
  folder.Write("lines.txt", "a\nb\nc");
  const std::string name = Quoted(folder.File("lines.txt"));
  struct Case {
    std::string line;
    std::string expected;
  };
  const Case cases[] = {
      // successive reads continue after a numbered one
      {"$r = FileReadLine($h, 2) & FileReadLine($h, 2) & FileReadLine($h)", "bbc"},
      // 0 or less only goes back to the top
      {"$r = FileReadLine($h) & FileReadLine($h, 0) & \"|\" & @error & FileReadLine($h)", "a|0a"},
      {"$r = FileReadLine($h, -3) & FileReadLine($h)", "a"},
      {"$r = FileReadLine($h, 4) & \"|\" & @error", "|-1"},
      {"$r = FileReadLine($h, 3) & \"|\" & @error", "c|0"},
      // a name opens the file for this call alone
      {"$r = FileReadLine(" + name + ") & FileReadLine(" + name + ", 3)", "ac"},
      {"$r = FileReadLine(" + Quoted(folder.File("missing.txt")) + ") & \"|\" & @error", "|1"},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript({"$r = \"\"", "$h = FileOpen(" + name + ", 0)", c.line});
    EXPECT_TRUE(outcome.reports.empty()) << c.line;
    EXPECT_EQ(outcome.result, c.expected) << c.line;
  }
}

TEST(FileReadLine, ALongLineComesInPiecesWithNothingLost) {
  TempFolder folder;
  // The first line has 65538 characters and comes back as 65534 and then "tail". The second line
  // is exactly 65534 characters, and its "\n" closes it instead of producing an empty line, so the
  // fourth read gives "next".
  const std::string piece(65534, 'x');
  folder.Write("long.txt", piece + "tail\n" + piece + "\nnext");
  ScriptOutcome outcome = RunScript({
      "$h = FileOpen(" + Quoted(folder.File("long.txt")) + ", 0)",
      "$r = StringLen(FileReadLine($h))",
      "$r = $r & \" \" & FileReadLine($h)",
      "$r = $r & \" \" & StringLen(FileReadLine($h))",
      "$r = $r & \" \" & FileReadLine($h)",  // the line end right after a full piece is its end
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "65534 tail 65534 next");
}

// FileRead counts bytes and does not translate line ends, so 4 bytes give "abc\r". A count beyond
// the end reads what is left with @error 0. After FileReadLine has consumed "abc\r\n", two bytes
// give "de". Reading at the end, or asking for 0 bytes, gives "" with -1, and a path reads from
// the top on each call.
TEST(FileRead, ReadsCountBytesFromThePosition) {
  TempFolder folder;
  folder.Write("bytes.bin", "abc\r\ndef");
  const std::string name = Quoted(folder.File("bytes.bin"));
  struct Case {
    std::string line;
    std::string expected;
  };
  const Case cases[] = {
      {"$r = FileRead($h, 4) & \"|\" & FileRead($h, 100) & \"|\" & @error", "abc\r|\ndef|0"},
      {"$r = FileReadLine($h) & \"|\" & FileRead($h, 2)", "abc|de"},
      {"$x = StringLeft(FileRead($h, 8), 0) & FileRead($h, 1)", "|-1"},  // nothing is left
      {"$x = FileRead($h, 0)", "|-1"},
      {"$r = FileRead(" + name + ", 3) & FileRead(" + name + ", 1)", "abca"},
      {"$x = FileRead(" + Quoted(folder.File("missing")) + ", 1)", "|1"},
      {"$x = FileRead($h, 2147483647)", "abc\r\ndef|0"},  // a huge count reads what there is
  };
  for (const Case& c : cases) {
    // Cases that set $x leave $r empty, so the last line writes $x and the @error left by the
    // case's final call.
    ScriptOutcome outcome = RunScript({"$r = \"\"", "$h = FileOpen(" + name + ", 0)", c.line,
                                       "If $r == \"\" Then $r = $x & \"|\" & @error"});
    EXPECT_TRUE(outcome.reports.empty()) << c.line;
    EXPECT_EQ(outcome.result, c.expected) << c.line;
  }
}

TEST(FileWrite, LineEndsAreAddedOnlyWhenMissing) {
  TempFolder folder;
  const std::string name = Quoted(folder.File("out.txt"));
  // FileWriteLine adds CRLF only when the text does not already end in LF or CR, and an empty line
  // writes nothing at all. Numbers are written as their text. Each call returns 1, and the first
  // one creates the file.
  ScriptOutcome outcome = RunScript({
      "$r = FileWriteLine(" + name + ", \"a\")",  // created when missing
      "$r = $r & FileWriteLine(" + name + ", \"b\" & @LF)",
      "$r = $r & FileWriteLine(" + name + ", \"c\" & @CR)",
      "$r = $r & FileWriteLine(" + name + ", \"\")",
      "$r = $r & FileWrite(" + name + ", \"d\")",
      "$r = $r & FileWrite(" + name + ", 5)",
      "$r = $r & FileWriteLine(" + name + ", 6)",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "1111111");
  EXPECT_EQ(folder.Read("out.txt"), "a\r\nb\nc\rd56\r\n");
}

TEST(FileWrite, RefusedWhereTheFileIsNotOpenForWriting) {
  TempFolder folder;
  folder.Write("in.txt", "kept");
  const std::string name = Quoted(folder.File("in.txt"));
  // Writing through a read handle gives 0 and does not stop the script. Reading through a write
  // handle gives "" with @error 1. A path inside a missing folder gives 0, so the results read
  // "00110" and in.txt is unchanged.
  ScriptOutcome outcome = RunScript({
      "$h = FileOpen(" + name + ", 0)",
      "$w = FileOpen(" + Quoted(folder.File("w.txt")) + ", 2)",
      "$r = FileWrite($h, \"x\") & FileWriteLine($h, \"x\")",
      "$r = $r & FileReadLine($w) & @error & FileRead($w, 1) & @error",
      "$r = $r & FileWrite(" + Quoted(folder.File("no/such/folder.txt")) + ", \"x\")",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "001" "1" "0");
  EXPECT_EQ(folder.Read("in.txt"), "kept");
}

#ifndef _WIN32
// The write that fails (the device is full) is reported, not only an open that fails.
TEST(FileWrite, AFailedWriteGivesZero) {
  // /dev/full opens, but no write to it can succeed. By path and by append-mode handle, all four
  // calls give 0 with no fatal report.
  ScriptOutcome outcome = RunScript({
      "$r = FileWrite(\"/dev/full\", \"x\") & FileWriteLine(\"/dev/full\", \"x\")",
      "$h = FileOpen(\"/dev/full\", 1)",
      "$r = $r & FileWrite($h, \"x\") & FileWriteLine($h, \"y\")",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "0000");
}
#endif

TEST(FileFind, TheFirstNameComesWithTheFirstNextCall) {
  TempFolder folder;
  folder.Write("one.txt", "");
  folder.Write("two.txt", "");
  folder.Write("skip.ini", "");
  // The search takes the free slot 0, and its first name only comes with the first
  // FileFindNextFile. Because the listing order is not fixed, both orders count. The end of the
  // list gives "" with @error 1, and "*.doc" finds nothing and gives -1. Once $s is closed, slot 0
  // is free again. "S*.INI" still finds skip.ini, so names match without regard to case.
  ScriptOutcome outcome = RunScript({
      "$s = FileFindFirstFile(" + Quoted(folder.File("*.txt")) + ")",
      "$a = FileFindNextFile($s)",
      "$b = FileFindNextFile($s)",
      "$end = FileFindNextFile($s)",
      "$r = $s & \" \" & @error & \"[\" & $end & \"] \"",
      "If ($a == \"one.txt\" And $b == \"two.txt\") Or ($a == \"two.txt\" And $b == \"one.txt\")"
      " Then $r = $r & \"both\"",
      "$r = $r & \" \" & FileFindFirstFile(" + Quoted(folder.File("*.doc")) + ")",
      "FileClose($s)",
      "$r = $r & \" \" & FileFindFirstFile(" + Quoted(folder.File("S*.INI")) + ")",
      "$r = $r & \" \" & FileFindNextFile(0)",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "0 1[] both -1 0 skip.ini");
}

}  // namespace
}  // namespace tavrix
