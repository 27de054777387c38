/*
 * Maps each ASCII character to the United States key that types it, as a virtual-key code with
 * 0x100 added when Shift must be held, or -1 when no key types it.
 */
#include "platform/us_keyboard_layout.h"

#include <string_view>

namespace tavrix {
namespace {

// Sits above the low byte that holds the virtual key, so callers can test Shift and mask off the
// key separately.
constexpr int kShift = 0x100;

// The punctuation keys: unshifted and shifted character, virtual key.
struct PunctuationKey {
  char plain;
  char shifted;
  int virtualKey;
};
constexpr PunctuationKey kPunctuationKeys[] = {
    {';', ':', 0xBA}, {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD}, {'.', '>', 0xBE},
    {'/', '?', 0xBF}, {'`', '~', 0xC0}, {'[', '{', 0xDB}, {'\\', '|', 0xDC}, {']', '}', 0xDD},
    {'\'', '"', 0xDE},
};

// The shifted characters of the digit row, from "0" to "9".
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

}  // namespace

int UsKeyboardLayout::KeyScan(char character) const {
  // Letter keys' virtual codes equal the upper-case letters, so 'q' gives 'Q' (0x51) without
  // Shift.
  if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
  if (character >= 'A' && character <= 'Z') return kShift | character;
  if (character >= '0' && character <= '9') return character;
  // The index is the digit under the character: '!' is at index 1, giving kShift | '1', 0x131.
  if (const size_t digit = kShiftedDigits.find(character); digit != std::string_view::npos) {
    return kShift | static_cast<int>('0' + digit);
  }
  for (const PunctuationKey& key : kPunctuationKeys) {
    if (character == key.plain) return key.virtualKey;
    if (character == key.shifted) return kShift | key.virtualKey;
  }
  switch (character) {
    case ' ': return 0x20;
    case '\t': return 0x09;
    case '\r': return 0x0D;
    case '\b': return 0x08;
    default: return -1;
  }
}

}  // namespace tavrix
