#include "keyboard/hotkey_text.h"

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

struct ModifierPrefix {
  std::string_view words;
  std::string_view characters;
};

// Longest first, so that "Ctrl + Shift + " is not taken for "Ctrl + ".
constexpr ModifierPrefix kModifierPrefixes[] = {
    {"Ctrl + Shift + Alt + ", "^+!"}, {"Ctrl + Shift + ", "^+"}, {"Ctrl + Alt + ", "^!"},
    {"Shift + Alt + ", "+!"},         {"Ctrl + ", "^"},          {"Shift + ", "+"},
    {"Alt + ", "!"},
};

}  // namespace

std::string HotkeyPrefix(bool ctrl, bool shift, bool alt) {
  std::string prefix;
  if (ctrl) prefix += "Ctrl + ";
  if (shift) prefix += "Shift + ";
  if (alt) prefix += "Alt + ";
  return prefix;
}

bool IsNoHotkey(std::string_view text) { return AnsiEqualIgnoringCase(std::string(text), "None"); }

bool IsHotkeyPrefixOnly(std::string_view text) {
  for (const ModifierPrefix& prefix : kModifierPrefixes) {
    if (AnsiEqualIgnoringCase(std::string(text), std::string(prefix.words))) return true;
  }
  return false;
}

std::string HotkeyToSendKeys(std::string_view hotkeyText) {
  for (const ModifierPrefix& prefix : kModifierPrefixes) {
    if (hotkeyText.substr(0, prefix.words.size()) != prefix.words) continue;
    std::string keys(prefix.characters);
    keys += hotkeyText.substr(prefix.words.size());
    return keys;
  }
  std::string keys(hotkeyText);
  if (keys.size() == 1 && keys[0] >= 'A' && keys[0] <= 'Z') keys[0] = static_cast<char>(keys[0] + 32);
  return keys;
}

}  // namespace tavrix
