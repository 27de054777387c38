/*
 * Tests the share page that publishes a robot: ComposeSharePage reads the robot file and writes
 * share/robot_share.html under the program folder, and SharePageText builds the same text from a
 * path, the file's lines, the computer facts and the upload address. The tests compare a written
 * page byte for byte with an expected HTML file kept beside this source. They also check that
 * sharing again replaces the page, and that an empty path or a file blocking the share folder is
 * refused. HtmlEscaped, OsName and FileUrl are checked on their own with case tables, and each
 * test works in its own TempFolder.
 */
#include "online/share_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "online/file_url.h"
#include "platform/host_files.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// One address for every page here, so a written page and one built by SharePageText for the same
// robot can be compared as whole texts.
constexpr char kUploadUrl[] = "https://www.tavrix.example/cgi-bin/tavrix/upload.pl";

// The robot of the expected page beside this file, as its file is written.
constexpr char kRobotFile[] =
    "[General]\r\nName=Fill & Send\r\nStartKey=None\r\nEndKey=<F11>\r\n"
    "Description=Says \"hi\" & <waves>\r\nEnable=1\r\nRepeatOption=0\r\nRepeatTimes=1\r\n"
    "[Script]\r\nSend(\"a < b\")\r\nMsgBox(0, \"x\", \"</TEXTAREA>\")\r\n";

// The folder is cut from __FILE__ at its last slash or backslash, so either separator works. For
// example "/src/tests/unit/share_page_test.cpp" gives "/src/tests/unit".
std::string ExpectedPage() {
  const std::string test = __FILE__;
  const std::string folder = test.substr(0, test.find_last_of("\\/"));
  // Read in binary so CRLF line ends survive for the byte comparison; a missing file yields an
  // empty string, which the test below stops on.
  std::ifstream in(folder + "/online/share_page_expected.html", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The facts the expected page was written with; the OS name is given as ready text, not derived
// through OsName.
ComputerFacts XpAt1024() {
  ComputerFacts computer;
  computer.screenWidth = 1024;
  computer.screenHeight = 768;
  computer.osName = "WinXP";
  return computer;
}

TEST(SharePage, IsWrittenByteForByteWithEveryValueEscaped) {
  const std::string expected = ExpectedPage();
  ASSERT_FALSE(expected.empty()) << "the expected page beside this test is missing";
  TempFolder program;
  program.Write("Fill & Send.txt", kRobotFile);

  // The robot file holds "&", quotes, "<" and "</TEXTAREA>", so this one comparison covers
  // escaping in the attribute values and the text area alike.
  ASSERT_TRUE(ComposeSharePage(program.File("Fill & Send.txt"), program.Path(), XpAt1024(),
                               kUploadUrl));
  // The page path depends only on the program folder and uses the platform's own separator.
  EXPECT_EQ(SharePagePath(program.Path()),
            program.Path() + kPathSeparator + "share" + kPathSeparator + "robot_share.html");
  EXPECT_EQ(program.Read("share" + std::string(1, kPathSeparator) + "robot_share.html"),
            expected);
}

TEST(SharePage, SharingAgainReplacesThePageAndKeepsTheFolder) {
  TempFolder program;
  program.Write("First.txt", "[General]\r\nDescription=first\r\n");
  program.Write("Second.txt", "[General]\r\nDescription=second\r\n");
  ASSERT_TRUE(ComposeSharePage(program.File("First.txt"), program.Path(), XpAt1024(), kUploadUrl));
  ASSERT_TRUE(
      ComposeSharePage(program.File("Second.txt"), program.Path(), XpAt1024(), kUploadUrl));
  const std::string page =
      program.Read("share" + std::string(1, kPathSeparator) + "robot_share.html");
  // The lines are passed without their CRLF ends, so a match shows the file is split into lines
  // and the ends are dropped before the page is built.
  EXPECT_EQ(page, SharePageText(program.File("Second.txt"), {"[General]", "Description=second"},
                                XpAt1024(), kUploadUrl));
  EXPECT_EQ(page.find("first"), std::string::npos);
}

TEST(SharePage, RefusesAnEmptyPathAndAPageThatCannotBeWritten) {
  TempFolder program;
  program.Write("Robot.txt", "[General]\r\n");
  // An empty robot path fails before anything is written.
  EXPECT_FALSE(ComposeSharePage("", program.Path(), XpAt1024(), kUploadUrl));
  // A file where the share folder belongs.
  program.Write("share", "not a folder");
  EXPECT_FALSE(ComposeSharePage(program.File("Robot.txt"), program.Path(), XpAt1024(), kUploadUrl));
  // A failed composition leaves the file that blocks the share folder as it was.
  EXPECT_EQ(program.Read("share"), "not a folder");
}

TEST(SharePage, FieldsComeFromTheFileNameAndItsLastDescriptionLine) {
  struct Case {
    std::vector<std::string> lines;
    const char* description;  // as the field's value holds it
    const char* script;
  };
  // Only lines starting exactly with "Description=" count, case and all. The value is everything
  // after the first "=" ("two=2"), and the last such line wins. The script is every line followed
  // by "\n", blank ones included.
  const Case cases[] = {
      {{}, "", ""},
      {{"[General]", "Name=x"}, "", "[General]\nName=x\n"},
      {{"Description=one", "description=lower", "Description=two=2"}, "two=2",
       "Description=one\ndescription=lower\nDescription=two=2\n"},
      {{"Description=", ""}, "", "Description=\n\n"},
      {{" Description=indented"}, "", " Description=indented\n"},
  };
  for (const Case& c : cases) {
    // A backslash path still gives just "MyRobot.txt" as the name on any build, so the name is cut
    // at backslashes as well.
    const std::string page =
        SharePageText("C:\\Program Files\\Tavrix\\script\\MyRobot.txt", c.lines, XpAt1024(),
                      kUploadUrl);
    EXPECT_NE(page.find("NAME=script_name size=100 value=\"MyRobot.txt\">"), std::string::npos);
    EXPECT_NE(page.find(std::string("NAME=script_description value=\"") + c.description +
                        "\"><BR><BR>Robot Script:"),
              std::string::npos)
        << c.description;
    EXPECT_NE(page.find(std::string("ROWS=7 COLS=60>") + c.script + "</TEXTAREA>"),
              std::string::npos)
        << c.script;
  }
  // A robot file that cannot be read shares an empty description and script.
  TempFolder program;
  // A robot file that is absent still yields a page and a true result, the same as one built from
  // no lines.
  ASSERT_TRUE(
      ComposeSharePage(program.File("Gone.txt"), program.Path(), XpAt1024(), kUploadUrl));
  EXPECT_EQ(program.Read("share" + std::string(1, kPathSeparator) + "robot_share.html"),
            SharePageText(program.File("Gone.txt"), {}, XpAt1024(), kUploadUrl));
}

TEST(SharePage, HtmlEscapingCoversTheFourMarkupCharactersOnly) {
  // Only "&", "<", ">" and '"' are replaced. An apostrophe, tab or newline stays, and an existing
  // entity is escaped again ("&amp;" becomes "&amp;amp;").
  EXPECT_EQ(HtmlEscaped("a&b<c>d\"e'f&amp;\t\n"), "a&amp;b&lt;c&gt;d&quot;e'f&amp;amp;\t\n");
  EXPECT_EQ(HtmlEscaped(""), "");
  // Bytes above 0x7F pass through unchanged, so escaping works byte by byte.
  EXPECT_EQ(HtmlEscaped("\xE9t\xE9"), "\xE9t\xE9");
}

TEST(SharePage, OperatingSystemNames) {
  using Platform = OsVersion::Platform;
  struct Case {
    OsVersion version;
    const char* name;
  };
  // For the 9x platform, 4.0 and earlier give Win95, 4.1 up to 4.89 give Win98, and 4.90 on gives
  // WinME. For NT, below 5 gives WinNT, 5.0 Win2000 and 5.1 WinXP; later versions and a failed
  // query give an empty name.
  const Case cases[] = {
      {{Platform::kQueryFailed, 5, 1}, ""},
      {{Platform::kWin32s, 3, 10}, "Win32"},
      {{Platform::kWindows9x, 4, 0}, "Win95"},
      {{Platform::kWindows9x, 3, 95}, "Win95"},
      {{Platform::kWindows9x, 4, 1}, "Win98"},
      {{Platform::kWindows9x, 4, 10}, "Win98"},
      {{Platform::kWindows9x, 4, 89}, "Win98"},
      {{Platform::kWindows9x, 4, 90}, "WinME"},
      {{Platform::kWindows9x, 5, 0}, "WinME"},
      {{Platform::kWindowsNT, 3, 51}, "WinNT"},
      {{Platform::kWindowsNT, 4, 0}, "WinNT"},
      {{Platform::kWindowsNT, 5, 0}, "Win2000"},
      {{Platform::kWindowsNT, 5, 1}, "WinXP"},
      {{Platform::kWindowsNT, 5, 2}, ""},
      {{Platform::kWindowsNT, 6, 1}, ""},
      {{Platform::kWindowsNT, 10, 0}, ""},
      {{Platform::kOther, 1, 0}, "Unknown OS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OsName(c.version), c.name)
        << static_cast<int>(c.version.platform) << " " << c.version.major << "."
        << c.version.minor;
  }
}

TEST(SharePage, TheBrowserIsHandedThePageAsAFileUrl) {
  struct Case {
    const char* path;
    const char* url;
  };
  const Case cases[] = {
      {"C:\\Tavrix\\share\\robot_share.html", "file:///C:/Tavrix/share/robot_share.html"},
      {"C:\\My Robots\\100% #1?.html", "file:///C:/My%20Robots/100%25%20%231%3F.html"},
      {"Z:\\t\xE9st\\a&b.html", "file:///Z:/t%E9st/a%26b.html"},
      {"/tmp/share/robot_share.html", "file:///tmp/share/robot_share.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUrl(c.path), c.url) << c.path;
}

}  // namespace
}  // namespace tavrix
