#include <windows.h>

#include "platform/ansi_text.h"

namespace tavrix {

bool IsAnsiAlpha(char c) { return IsCharAlphaA(c) != FALSE; }
bool IsAnsiAlphaNumeric(char c) { return IsCharAlphaNumericA(c) != FALSE; }
bool IsAnsiLower(char c) { return IsCharLowerA(c) != FALSE; }
bool IsAnsiUpper(char c) { return IsCharUpperA(c) != FALSE; }

void AnsiLowerInPlace(std::string& text) {
  if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
}

void AnsiUpperInPlace(std::string& text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
}

}  // namespace tavrix
