/*
 * ANSI-code-page text helpers on Windows: letter classes, case mapping and ordering come from the
 * system's character and locale functions rather than the C library, so accented letters of the
 * code page count as letters.
 */
#include <windows.h>

#include "platform/ansi_text.h"

namespace tavrix {

bool IsAnsiAlpha(char c) { return IsCharAlphaA(c) != FALSE; }
bool IsAnsiAlphaNumeric(char c) { return IsCharAlphaNumericA(c) != FALSE; }
bool IsAnsiLower(char c) { return IsCharLowerA(c) != FALSE; }
bool IsAnsiUpper(char c) { return IsCharUpperA(c) != FALSE; }

void AnsiLowerInPlace(std::string& text) {
  // Converts the string's own bytes in place; empty text skips the call.
  if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
}

void AnsiUpperInPlace(std::string& text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
}

// Takes copies so both can be upper-cased in place before an exact byte comparison.
bool AnsiEqualIgnoringCase(std::string a, std::string b) {
  AnsiUpperInPlace(a);
  AnsiUpperInPlace(b);
  return a == b;
}

int CompareAnsiText(const std::string& a, const std::string& b) {
  const int order = CompareStringA(LOCALE_USER_DEFAULT, 0, a.data(), static_cast<int>(a.size()),
                                   b.data(), static_cast<int>(b.size()));
  // CompareStringA gives 1, 2 or 3 for less, equal, greater, so subtracting CSTR_EQUAL yields -1,
  // 0 or 1; a failed call (0) falls back to a byte-wise compare.
  return order == 0 ? a.compare(b) : order - CSTR_EQUAL;
}

std::wstring WideFromAnsi(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // A first call without a buffer asks for the wide length; a failed count leaves the result
  // empty.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace tavrix
