#pragma once
// The system's ANSI code page, which the program's text is in.

#include "online/code_page.h"

namespace tavrix {

class SystemCodePage final : public CodePage {
 public:
  bool AppendCharacter(uint32_t code, std::string& text) const override;
};

}  // namespace tavrix
