#pragma once
// The share page: an HTML form, pre-filled with a robot's name, description and whole file and
// with facts about the computer, that the user checks and posts to the maker's upload script.
// Every value is HTML-escaped, so the browser shows and posts exactly the robot's own text,
// quotes and "</TEXTAREA>" included.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The operating system as its version query reports it.
struct OsVersion {
  enum class Platform { kQueryFailed, kWin32s, kWindows9x, kWindowsNT, kOther };
  Platform platform = Platform::kQueryFailed;
  uint32_t major = 0;
  uint32_t minor = 0;
};

// The name the form reports for the system ("WinXP"); empty for versions it has no name for.
std::string OsName(const OsVersion& version);

// What the form reports about the computer besides the robot.
struct ComputerFacts {
  int32_t screenWidth = 0;  // of the primary screen, in pixels
  int32_t screenHeight = 0;
  std::string osName;
};

// `text` with "&", "<", ">" and the double quote written as character entities.
std::string HtmlEscaped(std::string_view text);

// The page for the robot file at `robotPath` whose lines (without line ends) are `robotLines`;
// the form posts to `uploadUrl`. Lines end with LF, the last one without.
std::string SharePageText(const std::string& robotPath, const std::vector<std::string>& robotLines,
                          const ComputerFacts& computer, const std::string& uploadUrl);

// Where the page is written: the share folder beside the program.
std::string SharePagePath(const std::string& programFolder);

// Writes the page of the robot file at `robotPath` to SharePagePath, creating the share folder
// when missing; a robot file that cannot be read gives an empty description and script. False
// when `robotPath` is empty or the page could not be written (an earlier page is then left
// whole).
bool ComposeSharePage(const std::string& robotPath, const std::string& programFolder,
                      const ComputerFacts& computer, const std::string& uploadUrl);

}  // namespace tavrix
