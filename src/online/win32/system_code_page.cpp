#include "online/win32/system_code_page.h"

#include <windows.h>

namespace tavrix {

bool SystemCodePage::AppendCharacter(uint32_t code, std::string& text) const {
  // One UTF-16 unit: no ANSI code page has the characters beyond them, nor lone surrogates.
  if (code == 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  const wchar_t wide = static_cast<wchar_t>(code);
  char bytes[8] = {};
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                         sizeof bytes, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  text.append(bytes, static_cast<size_t>(length));
  return true;
}

}  // namespace tavrix
