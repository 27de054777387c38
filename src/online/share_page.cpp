/*
 * Builds the share page and writes it beside the program. ComposeSharePage reads the robot's
 * lines. SharePageText turns them into name, description and script values, adds screen size, OS
 * name and version, and lays each escaped value between its field's two HTML parts. The result
 * goes to SharePagePath through WriteFileSafely. OsName maps the version query's platform and
 * numbers to the short name the form reports.
 */
#include "online/share_page.h"

#include "app/program_paths.h"
#include "app/text_file.h"
#include "base/text_lines.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

// Case-sensitive and matched only at the very start of a line.
constexpr std::string_view kDescriptionKey = "Description=";

// Everything up to the form's start tag.
constexpr char kPageHead[] =
    "<HTML>\n"
    "<HEAD>\n"
    "<TITLE>Share Robot</TITLE>\n"
    "<style type=\"text/css\"><!--\n"
    ".box {\tborder-top-width: 1px;\n"
    "border-right-width: 1px;\n"
    "\tborder-bottom-width: 1px;\n"
    "\tborder-left-width: 1px;\n"
    "\tborder-top-style: none;\n"
    "\tborder-right-style: solid;\n"
    "\tborder-bottom-style: solid;\n"
    "\tborder-left-style: solid;\n"
    "\tborder-top-color: #333333;\n"
    "\tborder-right-color: #333333;\n"
    "\tborder-bottom-color: #333333;\n"
    "\tborder-left-color: #333333;\n"
    "}\n"
    ".text {\tfont-family: Verdana, Arial, Helvetica, sans-serif;\n"
    "\tfont-size: 12px;\n"
    "\tcolor: #000000;\n"
    "}\n"
    ".title {\tfont-family: Verdana, Arial, Helvetica, sans-serif;\n"
    "\tfont-size: 14px;\n"
    "\tfont-weight: bold;\n"
    "}\n"
    "body {\n"
    "\tmargin-left: 0px;\n"
    "\tmargin-top: 0px;\n"
    "}\n"
    "\n"
    ".whiteTD {background-color:#ffffff}\n"
    ".blueTD {background-color:#D4D0C8}\n"
    "\n"
    "\n"
    "-->\n"
    " </style>\n"
    " </HEAD>\n"
    "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#OOOOOO\" LINK=\"#0000CC\" VLINK=\"#CC0000\" "
    "ALINK=\"#CC0000\">\n"
    "<br><br><p>We encourage you to share your robot so that your robot can be reused by other "
    "users, also, they may get he idea to improve and modify your robot. We will reward the "
    "users who uploaded valualbe robots.<br><br>To start sharing your robot, verify the form "
    "below and click on 'Share Now' button.</p><BR>\n"
    "<CENTER>\n"
    "<TABLE WIDTH=600 CELLPADDING=0 CELLSPACING=0 BORDER=0>\n"
    "<TR>\n"
    "<TD VALIGN=TOP>\n";

constexpr char kPageFoot[] =
    "<INPUT TYPE=\"submit\" VALUE=\"Share Now\">\n"
    "</FORM>\n"
    "</TD></TR>\n"
    "</TABLE>\n"
    "</BODY>\n"
    "</HTML>";

// The form's fields in order: the label, then the element with the value between its two
// parts.
struct Field {
  const char* label;
  const char* before;
  const char* after;
};
// Six entries whose order must match `values` in SharePageText, since both are read by the same
// index.
constexpr Field kFields[] = {
    {"Robot Name:<BR>", "<INPUT TYPE=text NAME=script_name size=100 value=\"", "\"><BR><BR>"},
    {"Robot Description:<BR>", "<INPUT TYPE=text NAME=script_description value=\"",
     "\"><BR><BR>"},
    {"Robot Script:<BR>", "<TEXTAREA NAME=script_script ROWS=7 COLS=60>",
     "</TEXTAREA><BR><BR>"},
    {"Screen Resolution:<BR>", "<INPUT TYPE=text NAME=screen_resolution size=40 value=\"",
     "\"><BR><BR>"},
    {"OS Version:<BR>", "<INPUT TYPE=text NAME=os_version size=40 value=\"", "\"><BR><BR>"},
    {"Tavrix Version:<BR>", "<INPUT TYPE=text NAME=ai_version size=40 value=\"",
     "\"><BR><BR>"},
};

// Written by hand for the form's version field; it is not derived from kProgramVersion.
constexpr char kProgramVersionText[] = "4.0";

// Both separators count, so "C:\r\a.txt" and "r/a.txt" give "a.txt"; a path without one is
// returned whole.
std::string FileName(const std::string& path) {
  const size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::string OsName(const OsVersion& version) {
  using Platform = OsVersion::Platform;
  switch (version.platform) {
    case Platform::kQueryFailed:
      return {};
    case Platform::kWin32s:
      return "Win32";
    case Platform::kWindows9x:
      // 9x versions are told apart by their numbers: 4.0 is Win95 and 4.10 Win98. Any 4.x minor
      // above 89, such as 4.90, or a major above 4 is WinME.
      if (version.major > 4 || (version.major == 4 && version.minor > 89)) return "WinME";
      if (version.major == 4 && version.minor >= 1) return "Win98";
      return "Win95";
    case Platform::kWindowsNT:
      // NT 4 and older are WinNT. Of 5.x only 5.0 and 5.1 have names, so 5.2 or 6.0 give an empty
      // name.
      if (version.major <= 4) return "WinNT";
      if (version.major == 5 && version.minor == 0) return "Win2000";
      if (version.major == 5 && version.minor == 1) return "WinXP";
      return {};
    case Platform::kOther:
      return "Unknown OS";
  }
  // Reached only for a platform value outside the enumeration.
  return {};
}

// The single quote stays as it is: every value sits in a double-quoted attribute or in the
// TEXTAREA, where it cannot end anything.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped.push_back(c);
    }
  }
  return escaped;
}

std::string SharePageText(const std::string& robotPath, const std::vector<std::string>& robotLines,
                          const ComputerFacts& computer, const std::string& uploadUrl) {
  std::string description;
  std::string script;
  for (const std::string& line : robotLines) {
    script += line;
    script += '\n';
    // The last such line wins.
    if (line.compare(0, kDescriptionKey.size(), kDescriptionKey) == 0) {
      // A line exactly equal to the key gives an empty description. Lines shorter than the key
      // compare unequal and are skipped.
      description = line.substr(kDescriptionKey.size());
    }
  }
  // Same order as kFields: file name, description, the whole script, resolution such as "1024 x
  // 768", OS name and version text.
  const std::string values[] = {
      FileName(robotPath),
      description,
      script,
      std::to_string(computer.screenWidth) + " x " + std::to_string(computer.screenHeight),
      computer.osName,
      kProgramVersionText,
  };

  std::string page = kPageHead;
  // The upload URL is escaped too, since it sits inside the ACTION attribute's quotes.
  page += "<FORM NAME=\"upload_robot\" METHOD=\"POST\" ACTION=\"" + HtmlEscaped(uploadUrl) +
          "\">\n";
  for (size_t field = 0; field < std::size(kFields); ++field) {
    page += kFields[field].label;
    page += kFields[field].before;
    page += HtmlEscaped(values[field]);
    page += kFields[field].after;
  }
  page += kPageFoot;
  return page;
}

std::string SharePagePath(const std::string& programFolder) {
  return programFolder + kPathSeparator + "share" + kPathSeparator + "robot_share.html";
}

bool ComposeSharePage(const std::string& robotPath, const std::string& programFolder,
                      const ComputerFacts& computer, const std::string& uploadUrl) {
  if (robotPath.empty()) return false;
  std::vector<std::string> lines;
  // A failed read may leave some lines behind; they are dropped so an unreadable file gives an
  // empty description and script.
  if (!ReadTextLines(robotPath, lines)) lines.clear();
  const std::string page = SharePageText(robotPath, lines, computer, uploadUrl);
  // The folder's result is not checked; only the write's result decides the return value.
  EnsureFolder(programFolder + kPathSeparator + "share");
  return WriteFileSafely(SharePagePath(programFolder), page);
}

}  // namespace tavrix
