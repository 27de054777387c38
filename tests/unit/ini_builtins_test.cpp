// INI files: the same cases hold for the system's profile functions (under Wine) and for the
// native build's reading of the file's text.

#include <gtest/gtest.h>

#include <string>

#include "platform/host_files.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(IniRead, FindsKeysWithoutRegardToCaseOrSpacing) {
  TempFolder folder;
  folder.Write("settings.ini",
               "[First]\r\nname=alpha\r\n  Spaced  =  padded value  \r\nquoted=\"in quotes\"\r\n"
               "\r\n[Second]\nname=beta\nempty=\n");
  const std::string file = Quoted(folder.File("settings.ini"));
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"First", "name", "alpha"},
      {"FIRST", "NAME", "alpha"},
      {"first", "spaced", "padded value"},
      {"First", "quoted", "in quotes"},
      {"Second", "name", "beta"},  // LF-only lines
      {"Second", "empty", ""},
      {"Second", "missing", "fallback"},
      {"Third", "name", "fallback"},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript({"$r = IniRead(" + file + ", \"" + c.section + "\", \"" +
                                       c.key + "\", \"fallback\")"});
    EXPECT_TRUE(outcome.reports.empty());
    EXPECT_EQ(outcome.result, c.expected) << c.section << " " << c.key;
  }
  ScriptOutcome missing = RunScript(
      {"$r = IniRead(" + Quoted(folder.File("none.ini")) + ", \"First\", \"name\", 7)"});
  EXPECT_EQ(missing.result, "7");
}

TEST(IniWrite, AddsReplacesAndDeletesKeys) {
  TempFolder folder;
  folder.Write("app.ini", "[Main]\r\nkeep=1\r\nold=before\r\n\r\n[Other]\r\nold=other\r\n");
  const std::string file = Quoted(folder.File("app.ini"));
  ScriptOutcome outcome = RunScript({
      "$r = IniWrite(" + file + ", \"Main\", \"old\", \"after\")",
      "$r = $r & IniWrite(" + file + ", \"main\", \"added\", \"new\")",
      "$r = $r & IniWrite(" + file + ", \"Fresh\", \"k\", 42)",
      "$r = $r & IniDelete(" + file + ", \"Main\", \"keep\")",
      "$r = $r & IniDelete(" + file + ", \"Main\", \"never there\")",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "11111");

  // Read back through a fresh run, so nothing cached in the process answers.
  ScriptOutcome readBack = RunScript({
      "$r = IniRead(" + file + ", \"Main\", \"old\", \"?\")",
      "$r = $r & \",\" & IniRead(" + file + ", \"Main\", \"added\", \"?\")",
      "$r = $r & \",\" & IniRead(" + file + ", \"Main\", \"keep\", \"gone\")",
      "$r = $r & \",\" & IniRead(" + file + ", \"Other\", \"old\", \"?\")",
      "$r = $r & \",\" & IniRead(" + file + ", \"Fresh\", \"k\", \"?\")",
  });
  EXPECT_EQ(readBack.result, "after,new,gone,other,42");
  const std::string text = folder.Read("app.ini");
  EXPECT_NE(text.find("added=new"), std::string::npos);
  EXPECT_LT(text.find("added=new"), text.find("[Other]")) << "a new key joins its own section";
}

TEST(IniWrite, ARelativeNameIsTheCurrentDirectorysFile) {
  TempFolder folder;
  const std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(folder.Path());
  ScriptOutcome outcome = RunScript({
      "$r = IniWrite(\"relative.ini\", \"S\", \"k\", \"here\")",
      "$r = $r & IniRead(\"relative.ini\", \"S\", \"k\", \"?\")",
      "$r = $r & IniDelete(\"relative.ini\", \"S\", \"k\")",
  });
  std::filesystem::current_path(before);
  EXPECT_EQ(outcome.result, "1here1");
  EXPECT_TRUE(PathExists(folder.File("relative.ini")));
}

TEST(IniWrite, AnUnwritablePlaceGivesZero) {
  TempFolder folder;
  ScriptOutcome outcome = RunScript({
      "$r = IniWrite(" + Quoted(folder.File("no folder/x.ini")) + ", \"S\", \"k\", \"v\")",
  });
  EXPECT_EQ(outcome.result, "0");
  EXPECT_FALSE(PathExists(folder.File("no folder")));
}

}  // namespace
}  // namespace tavrix
