#pragma once
// The engine's numbered messages (1 to 61) and the text of an error report.

#include <string>
#include <string_view>

namespace tavrix {

inline constexpr int kMessageCount = 61;
inline constexpr int kInternalErrorCaption = 1;

// The text of message `number`; empty for a number outside 1 to 61.
std::string_view MessageText(int number);

// "Line N:", an empty line, the line's text, the text up to the column followed by "^ ERROR"
// (only when column >= 0), an empty line and "Error: " with the message.
std::string FormatErrorReport(int lineNumber, std::string_view lineText, int column,
                              std::string_view message);

}  // namespace tavrix
