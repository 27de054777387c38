/*
 * Simulates keyboard input for tests with either the US or the German layout. KeyScan maps a
 * character to a virtual key plus modifier bits, ScanCode reads a per-layout table built at
 * compile time, and LayoutName gives the layout identifier string. Inject, PostKeyMessage,
 * Activate and AttachThreadInput each append an event stamped with the clock's current
 * milliseconds to the public event list. Inject also keeps the down and toggled arrays, and
 * Activate moves the foreground window.
 */
#include "platform/sim/sim_keyboard.h"

#include <string_view>

#include "platform/us_keyboard_layout.h"

namespace tavrix {
namespace {

// Modifier bits sit above the low byte that holds the virtual key: 'A' with Shift is kShift | 'A',
// 0x141.
constexpr int kShift = 0x100;
constexpr int kAltGr = 0x600;  // Ctrl and Alt together

// A key of the German layout that is not a letter or digit: virtual key, plain and shifted
// character (0 for none).
struct GermanKey {
  int virtualKey;
  unsigned char plain;
  unsigned char shifted;
};
constexpr GermanKey kGermanKeys[] = {
    {0xDC, '^', 0xB0},  {0xDB, 0xDF, '?'},  {0xDD, 0xB4, '`'},  {0xBA, 0xFC, 0xDC},
    {0xBB, '+', '*'},   {0xC0, 0xF6, 0xD6}, {0xDE, 0xE4, 0xC4}, {0xBF, '#', '\''},
    {0xE2, '<', '>'},   {0xBC, ',', ';'},   {0xBE, '.', ':'},   {0xBD, '-', '_'},
};

// Characters typed with AltGr on the German layout.
struct AltGrKey {
  int virtualKey;
  unsigned char character;
};
constexpr AltGrKey kGermanAltGrKeys[] = {
    {'2', 0xB2}, {'3', 0xB3}, {'7', '{'},  {'8', '['},  {'9', ']'},  {'0', '}'},
    {0xDB, '\\'}, {'Q', '@'}, {'E', 0x80}, {0xBB, '~'}, {0xE2, '|'}, {'M', 0xB5},
};

// The shifted characters of the German digit row, from "0" to "9".
constexpr std::string_view kGermanShiftedDigits = "=!\"\xA7$%&/()";

// Tries letters, digits, shifted digits, the plain-and-shifted table, the AltGr table and four
// control characters in that order; the first match wins and anything else is -1. A lower-case 'a'
// gives 0x41 with no modifier, while '!' sits at position 1 of the shifted digits and gives kShift
// | '1', 0x131.
int GermanKeyScan(unsigned char character) {
  if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
  if (character >= 'A' && character <= 'Z') return kShift | character;
  if (character >= '0' && character <= '9') return character;
  if (const size_t digit = kGermanShiftedDigits.find(static_cast<char>(character));
      digit != std::string_view::npos) {
    return kShift | static_cast<int>('0' + digit);
  }
  // Each entry is checked plain before shifted, and earlier entries before later ones.
  for (const GermanKey& key : kGermanKeys) {
    if (character == key.plain) return key.virtualKey;
    if (character == key.shifted) return kShift | key.virtualKey;
  }
  for (const AltGrKey& key : kGermanAltGrKeys) {
    if (character == key.character) return kAltGr | key.virtualKey;
  }
  switch (character) {
    case ' ': return 0x20;
    case '\t': return 0x09;
    case '\r': return 0x0D;
    case '\b': return 0x08;
    default: return -1;
  }
}

// Scan codes of the United States layout by virtual key (0: none).
constexpr std::array<uint16_t, 256> kUnitedStatesScanCodes = [] {
  // Every virtual key not set below keeps scan code 0.
  std::array<uint16_t, 256> codes{};
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr uint16_t kLetterCodes[] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  // The letters and their codes run in parallel, each letter's character code serving as its
  // virtual key: 'A' gets 0x1E.
  for (size_t i = 0; i < kLetters.size(); ++i) codes[static_cast<size_t>(kLetters[i])] = kLetterCodes[i];
  codes['0'] = 0x0B;
  // Digits 1 to 9 take codes 2 to 10, so '5' gets 6; '0' follows them at 0x0B.
  for (int digit = 1; digit <= 9; ++digit) codes['0' + digit] = static_cast<uint16_t>(1 + digit);
  constexpr uint16_t kNumpadCodes[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  for (int digit = 0; digit <= 9; ++digit) codes[96 + digit] = kNumpadCodes[digit];
  // Virtual keys 112 to 121 take consecutive codes from 0x3B; 122 and 123 are set apart because
  // their codes do not continue that run.
  for (int key = 0; key < 10; ++key) codes[112 + key] = static_cast<uint16_t>(0x3B + key);
  codes[122] = 0x57;
  codes[123] = 0x58;
  constexpr std::pair<uint8_t, uint16_t> kOthers[] = {
      {8, 0x0E},    {9, 0x0F},    {13, 0x1C},   {16, 0x2A},   {17, 0x1D},   {18, 0x38},
      {19, 0x45},   {20, 0x3A},   {27, 0x01},   {32, 0x39},   {33, 0x49},   {34, 0x51},
      {35, 0x4F},   {36, 0x47},   {37, 0x4B},   {38, 0x48},   {39, 0x4D},   {40, 0x50},
      {44, 0x54},   {45, 0x52},   {46, 0x53},   {91, 0x5B},   {92, 0x5C},   {93, 0x5D},
      {106, 0x37},  {107, 0x4E},  {109, 0x4A},  {110, 0x53},  {111, 0x35},  {144, 0x45},
      {145, 0x46},  {160, 0x2A},  {161, 0x36},  {162, 0x1D},  {163, 0x1D},  {164, 0x38},
      {165, 0x38},  {0xBA, 0x27}, {0xBB, 0x0D}, {0xBC, 0x33}, {0xBD, 0x0C}, {0xBE, 0x34},
      {0xBF, 0x35}, {0xC0, 0x29}, {0xDB, 0x1A}, {0xDC, 0x2B}, {0xDD, 0x1B}, {0xDE, 0x28},
      {0xE2, 0x56},
  };
  for (const auto& [key, code] : kOthers) codes[key] = code;
  return codes;
}();

// The German layout moves Y and Z and the punctuation keys.
constexpr std::array<uint16_t, 256> kGermanScanCodes = [] {
  // Starts from the full US table, so only the listed keys differ.
  std::array<uint16_t, 256> codes = kUnitedStatesScanCodes;
  constexpr std::pair<uint8_t, uint16_t> kMoved[] = {
      {'Y', 0x2C},  {'Z', 0x15},  {0xBA, 0x1A}, {0xBB, 0x1B}, {0xBD, 0x35}, {0xBF, 0x2B},
      {0xC0, 0x27}, {0xDB, 0x0C}, {0xDC, 0x29}, {0xDD, 0x0D},
  };
  for (const auto& [key, code] : kMoved) codes[key] = code;
  return codes;
}();

// Only virtual keys 20, 144 and 145 flip a toggled state when pressed.
bool IsToggleKey(uint8_t virtualKey) {
  return virtualKey == 20 || virtualKey == 144 || virtualKey == 145;
}

}  // namespace

int SimKeyboard::KeyScan(char character) const {
  if (layout_ == SimLayout::German) return GermanKeyScan(static_cast<unsigned char>(character));
  return UsKeyboardLayout().KeyScan(character);
}

uint16_t SimKeyboard::ScanCode(uint8_t virtualKey) const {
  // Any uint8_t index falls within the 256 entries, so every virtual key has an answer, 0 when
  // unmapped.
  return layout_ == SimLayout::German ? kGermanScanCodes[virtualKey]
                                      : kUnitedStatesScanCodes[virtualKey];
}

std::string SimKeyboard::LayoutName() const {
  return layout_ == SimLayout::German ? "00000407" : "00000409";
}

void SimKeyboard::Inject(const KeyInjection& key) {
  SimKeyEvent event;
  event.kind = SimKeyEvent::Kind::Injected;
  event.time = clock_.Milliseconds();
  event.key = key;
  events.push_back(event);
  // A toggle key changes its state when it goes down from up.
  if (!key.release && !down[key.virtualKey] && IsToggleKey(key.virtualKey)) {
    toggled[key.virtualKey] = !toggled[key.virtualKey];
  }
  // This is set after the toggle test, so repeated downs without a release find the key already
  // down and flip nothing: two presses of key 20 with no release between flip it once.
  down[key.virtualKey] = !key.release;
}

// Only records the message; the down and toggled state stay as they were.
void SimKeyboard::PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                                 uint32_t lParam) {
  SimKeyEvent event;
  event.kind = SimKeyEvent::Kind::Posted;
  event.time = clock_.Milliseconds();
  event.window = window;
  event.message = message;
  event.wParam = virtualKey;
  event.lParam = lParam;
  events.push_back(event);
}

WindowId SimKeyboard::ParentWindow(WindowId window) const {
  const auto found = parents.find(window);
  return found == parents.end() ? 0 : found->second;
}

void SimKeyboard::Activate(WindowId window) {
  SimKeyEvent event;
  event.kind = SimKeyEvent::Kind::Activated;
  event.time = clock_.Milliseconds();
  event.window = window;
  events.push_back(event);
  foreground = window;
}

uint32_t SimKeyboard::WindowThread(WindowId window) const {
  const auto found = windowThreads.find(window);
  return found == windowThreads.end() ? 0 : found->second;
}

// Records the attach or detach and changes no thread state.
void SimKeyboard::AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) {
  SimKeyEvent event;
  event.kind = attach ? SimKeyEvent::Kind::Attached : SimKeyEvent::Kind::Detached;
  event.time = clock_.Milliseconds();
  event.thread = thread;
  event.toThread = toThread;
  events.push_back(event);
}

}  // namespace tavrix
