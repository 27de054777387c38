// File times: the time text, and times set and read back on real files.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "builtins/file_time_text.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Text(const FileTimeParts& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

TEST(FileTimeText, TrailingPartsMayBeLeftOut) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"2004", "2004-01-01 00:00:00"},
      {"200406", "2004-06-01 00:00:00"},
      {"20040615", "2004-06-15 00:00:00"},
      {"2004061512", "2004-06-15 12:00:00"},
      {"20040615123456", "2004-06-15 12:34:56"},
      {"20040229", "2004-02-29 00:00:00"},  // a leap year
      {"2004061", "2004-06-01 00:00:00"},   // a lone digit is the whole field
      {"200", nullptr},
      {"20030229", nullptr},
      {"20041301", nullptr},
      {"2004061524", nullptr},
      {"200406151260", nullptr},
      {"2004-06-15", nullptr},
      {"200406151234567", nullptr},
      {"1600", nullptr},
  };
  for (const Case& c : cases) {
    FileTimeParts time;
    const bool parsed = ParseFileTimeText(c.text, time);
    EXPECT_EQ(parsed, c.expected != nullptr) << c.text;
    if (parsed && c.expected) {
      EXPECT_EQ(Text(time), c.expected) << c.text;
    }
  }
}

// The six parts of a FILEGETTIME result joined by spaces, and the error value.
std::string GetTimeLines(const std::string& path, int which) {
  return "$t = FileGetTime(" + Quoted(path) + ", " + std::to_string(which) +
         ")\n$r = $r & @error & \":\" & $t[0] & \" \" & $t[1] & \" \" & $t[2] & \" \" & $t[3] & "
         "\" \" & $t[4] & \" \" & $t[5] & \";\"";
}

std::vector<std::string> Lines(const std::string& joined) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = joined.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(joined.substr(start, end - start));
  }
  lines.push_back(joined.substr(start));
  return lines;
}

TEST(FileSetTime, TimesSetAreReadBackInLocalTime) {
  TempFolder folder;
  folder.Write("file.txt", "x");
  const std::string file = folder.File("file.txt");
  std::vector<std::string> script = {
      "$r = FileSetTime(" + Quoted(file) + ", \"2004\")",
      "$r = $r & FileSetTime(" + Quoted(file) + ", \"20210315083005\", 2)",
      "$r = $r & FileSetTime(" + Quoted(file) + ", \"20210315\", 3)",  // no such time
      "$r = $r & FileSetTime(" + Quoted(file) + ", \"203\")",
      "$r = $r & FileSetTime(" + Quoted(folder.File("none.txt")) + ", \"2004\") & \";\"",
  };
  for (const std::string& line : Lines(GetTimeLines(file, 0))) script.push_back(line);
  for (const std::string& line : Lines(GetTimeLines(file, 2))) script.push_back(line);
  ScriptOutcome outcome = RunScript(script);
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "11000;0:2004 01 01 00 00 00;0:2021 03 15 08 30 05;");
}

TEST(FileSetTime, AnEmptyTimeIsNow) {
  TempFolder folder;
  folder.Write("file.txt", "x");
  const std::string file = folder.File("file.txt");
  std::vector<std::string> script = {"$r = FileSetTime(" + Quoted(file) + ", \"1999\")",
                                     "$r = FileSetTime(" + Quoted(file) + ", \"\")",
                                     "$t = FileGetTime(" + Quoted(file) + ")",
                                     "$r = $r & $t[0]"};
  EXPECT_EQ(RunScript(script).result, "1" + std::to_string(CurrentLocalTime().year));
}

#ifdef _WIN32
// Wine on Linux accepts a creation time without keeping it, so only its call and its
// independence from the modified time can be seen here.
TEST(FileSetTime, TheCreationTimeLeavesTheModifiedTime) {
  TempFolder folder;
  folder.Write("file.txt", "x");
  const std::string file = Quoted(folder.File("file.txt"));
  ScriptOutcome outcome = RunScript({
      "$r = FileSetTime(" + file + ", \"2004\") & FileSetTime(" + file + ", \"1999\", 1)",
      "$t = FileGetTime(" + file + ")",
      "$r = $r & $t[0]",
  });
  EXPECT_EQ(outcome.result, "112004");
}
#endif

TEST(FileSetTime, RecursionReachesEveryFolderBelow) {
  TempFolder folder;
  const char sep = kPathSeparator;
  std::filesystem::create_directories(folder.File(std::string("sub") + sep + "deeper"));
  folder.Write("a.txt", "");
  folder.Write(std::string("sub") + sep + "b.txt", "");
  folder.Write(std::string("sub") + sep + "deeper" + sep + "c.txt", "");
  folder.Write("other.ini", "");
  const std::string pattern = Quoted(folder.File("*.txt"));
  const std::string before = std::filesystem::current_path().string();
  std::vector<std::string> script = {
      "$r = FileSetTime(" + pattern + ", \"2001\") & FileSetTime(" + pattern +
          ", \"2002\", 0, 1) & FileSetTime(" + Quoted(folder.File("*.ini")) + ", \"2003\")",
      "$r = $r & \" \"",
  };
  const std::string files[] = {"a.txt", std::string("sub") + sep + "b.txt",
                               std::string("sub") + sep + "deeper" + sep + "c.txt", "other.ini"};
  for (const std::string& name : files) {
    script.push_back("$t = FileGetTime(" + Quoted(folder.File(name)) + ")");
    script.push_back("$r = $r & $t[0]");
  }
  ScriptOutcome outcome = RunScript(script);
  EXPECT_EQ(outcome.result, "111 2002200220022003");
  EXPECT_EQ(std::filesystem::current_path().string(), before);
}

TEST(FileGetTime, AMissingFileOrAnUnknownKindSetsTheErrorValue) {
  TempFolder folder;
  folder.Write("file.txt", "x");
  ScriptOutcome outcome = RunScript({
      "$r = \"[\" & FileGetTime(" + Quoted(folder.File("none")) + ") & \"]\" & @error",
      "$r = $r & \"[\" & FileGetTime(" + Quoted(folder.File("file.txt")) + ", 3) & \"]\" & @error",
  });
  EXPECT_EQ(outcome.result, "[]1[]1");
}

}  // namespace
}  // namespace tavrix
