#include "keyboard/key_spec.h"

#include "keyboard/send_key_names.h"

namespace tavrix {

bool ParseKeySpec(std::string_view text, const KeyboardLayout& layout, KeySpec& spec) {
  spec = KeySpec{};
  size_t position = 0;
  for (; position < text.size(); ++position) {
    switch (text[position]) {
      case '!': spec.alt = true; continue;
      case '#': spec.win = true; continue;
      case '+': spec.shift = true; continue;
      case '^': spec.ctrl = true; continue;
      default: break;
    }
    break;
  }
  if (position == text.size()) return false;

  if (text[position] == '<') {
    const size_t close = text.find('>', position + 1);
    if (close == std::string_view::npos) return false;
    const SendKeyName* row = FindSendKeyName(text.substr(position + 1, close - position - 1));
    if (row == nullptr || row->special) return false;
    spec.virtualKey = row->value;
    return true;
  }
  const int scan = layout.KeyScan(text[position]);
  spec.virtualKey = scan & 0xFF;
  if (scan & 0x100) spec.shift = true;
  if (scan & 0x200) spec.ctrl = true;
  if (scan & 0x400) spec.alt = true;
  return true;
}

}  // namespace tavrix
