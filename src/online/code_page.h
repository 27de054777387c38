#pragma once
// The system's 8-bit code page, as the XML reader needs it for character references: each
// build hands the reader an implementation (win32/system_code_page.h in the program, a fixed
// table in tests).

#include <cstdint>
#include <string>

namespace tavrix {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // Appends the bytes of character `code` (a UTF-16 code unit's value or more) to `text`;
  // false, with `text` unchanged, when the code page has no such character.
  virtual bool AppendCharacter(uint32_t code, std::string& text) const = 0;
};

}  // namespace tavrix
