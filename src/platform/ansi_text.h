#pragma once
// Character classes and case conversion of 8-bit text in the system's ANSI code page. Each build
// links exactly one implementation: win32/ansi_text_win32.cpp asks the system, which knows the
// letters of the user's code page; posix/ansi_text_posix.cpp classifies as the C locale does.

#include <string>

namespace tavrix {

bool IsAnsiAlpha(char c);
bool IsAnsiAlphaNumeric(char c);
bool IsAnsiLower(char c);
bool IsAnsiUpper(char c);

// Convert every character in place; the length never changes.
void AnsiLowerInPlace(std::string& text);
void AnsiUpperInPlace(std::string& text);

// True when the two texts are equal once both are upper-cased: how names of files, robots,
// hotkeys and tags compare.
bool AnsiEqualIgnoringCase(std::string a, std::string b);

// Compares as the user's locale orders text, letter case counting: negative when `a` comes
// first, 0 when the two are equal, positive when `b` comes first.
int CompareAnsiText(const std::string& a, const std::string& b);

// The text in wide characters, each ANSI character read in the system's code page.
std::wstring WideFromAnsi(const std::string& text);

}  // namespace tavrix
