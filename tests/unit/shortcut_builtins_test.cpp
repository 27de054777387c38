// Shortcuts written and read back: real shell links under Windows; none natively.

#include <gtest/gtest.h>

#include <string>

#include "platform/host_files.h"
#include "platform/shell_links.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// Wraps a path in double quotes so it can stand as a script string literal.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(FileGetShortcut, AMissingLinkSetsTheErrorValue) {
  TempFolder folder;
  ScriptOutcome outcome = RunScript(
      {"$r = \"[\" & FileGetShortcut(" + Quoted(folder.File("none.lnk")) + ") & \"]\" & @error"});
  // The missing link gives an empty value, shown empty between the brackets, and sets @error to 1.
  EXPECT_EQ(outcome.result, "[]1");
}

#ifdef _WIN32
TEST(FileCreateShortcut, EveryFieldIsReadBack) {
  TempFolder folder;
  folder.Write("target.txt", "x");
  const std::string target = folder.File("target.txt");
  // The link name has no extension: ".lnk" is added, which is why "link.lnk" is read back.
  ScriptOutcome outcome = RunScript({
      "$r = FileCreateShortcut(" + Quoted(target) + ", " + Quoted(folder.File("link")) + ", " +
          Quoted(folder.Path()) + ", \"-a -b\", \"the description\", " + Quoted(target) +
          ", \"+a\", 2, 3)",
      "$s = FileGetShortcut(" + Quoted(folder.File("link.lnk")) + ")",
      "$r = $r & @error & \"|\" & $s[0] & \"|\" & $s[1] & \"|\" & $s[2] & \"|\" & $s[3] & \"|\" & "
      "$s[4] & \"|\" & $s[5]",
  });
  EXPECT_TRUE(outcome.reports.empty());
  // "10" is $r = 1 followed by @error = 0. The fields after it are the target, working folder,
  // arguments, description, icon file and icon index 2.
  EXPECT_EQ(outcome.result,
            "10|" + target + "|" + folder.Path() + "|-a -b|the description|" + target + "|2");
  // Wine's link loader gives back the normal show command whatever the file holds, so the show
  // command is read from the file's header, where it sits at offset 0x3C.
  const std::string bytes = folder.Read("link.lnk");
  // Guards the read at offset 0x3C below.
  ASSERT_GT(bytes.size(), 0x40u);
  // 3 is the last argument given to FileCreateShortcut.
  EXPECT_EQ(bytes[0x3C], 3);

  // The hotkey is Ctrl+Alt with the key, Shift kept from the key text.
  ShellLink link;
  ASSERT_TRUE(LoadShellLink(folder.File("link.lnk"), link));
  // The high byte holds the modifier flags and the low byte the key. "+a" sets Shift, Ctrl and Alt
  // are added, and the key is stored as uppercase 'A'.
  EXPECT_EQ(link.hotkey, ((kLinkHotkeyControl | kLinkHotkeyAlt | kLinkHotkeyShift) << 8) | 'A');
}

TEST(FileCreateShortcut, AKeyNameAndTheDefaults) {
  TempFolder folder;
  folder.Write("target.txt", "x");
  // A name already ending in ".LNK", in any case, gets no second extension, as checked below.
  const std::string link = Quoted(folder.File("named.LNK"));
  ScriptOutcome outcome = RunScript({
      "$r = FileCreateShortcut(" + Quoted(folder.File("target.txt")) + ", " + link +
          ", \"\", \"\", \"\", \"\", \"^<F5>\")",
      "$s = FileGetShortcut(" + link + ")",
      "$r = $r & $s[2] & \"|\" & $s[5] & \"|\" & $s[6]",
  });
  // "1" is $r and the empty arguments $s[2] add nothing. Then the icon index defaults to 0 and the
  // show command to 1.
  EXPECT_EQ(outcome.result, "1|0|1");
  EXPECT_FALSE(PathExists(folder.File("named.LNK.lnk")));
  ShellLink read;
  ASSERT_TRUE(LoadShellLink(folder.File("named.LNK"), read));
  // "^<F5>" still gives Ctrl+Alt, with F5's virtual key code 0x74 in the low byte.
  EXPECT_EQ(read.hotkey, ((kLinkHotkeyControl | kLinkHotkeyAlt) << 8) | 0x74);
}
#endif

TEST(FileCreateShortcut, AHotkeyThatNamesNoKeyMakesNoLink) {
  TempFolder folder;
  folder.Write("target.txt", "x");
  ScriptOutcome outcome = RunScript({"$r = FileCreateShortcut(" +
                                     Quoted(folder.File("target.txt")) + ", " +
                                     Quoted(folder.File("bad")) + ", \"\", \"\", \"\", \"\", "
                                     "\"^<NoSuchKey>\")"});
  // An unknown key name makes the call return 0 before any file is written.
  EXPECT_EQ(outcome.result, "0");
  EXPECT_FALSE(PathExists(folder.File("bad.lnk")));
}

#ifndef _WIN32
TEST(FileCreateShortcut, TheNativeBuildHasNoShellLinks) {
  TempFolder folder;
  // The native build returns 0 and writes no file at all.
  EXPECT_EQ(RunScript({"$r = FileCreateShortcut(\"x\", " + Quoted(folder.File("l")) + ")"}).result,
            "0");
  EXPECT_FALSE(PathExists(folder.File("l.lnk")));
}
#endif

}  // namespace
}  // namespace tavrix
