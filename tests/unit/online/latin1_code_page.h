#pragma once
// A code page for tests: the 256 characters of Latin-1, each its own byte.

#include <cstdint>
#include <string>

#include "online/code_page.h"

namespace tavrix::testing {

class Latin1CodePage final : public CodePage {
 public:
  bool AppendCharacter(uint32_t code, std::string& text) const override {
    if (code > 0xFF) return false;
    text.push_back(static_cast<char>(code));
    return true;
  }
};

}  // namespace tavrix::testing
