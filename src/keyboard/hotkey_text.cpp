#include "keyboard/hotkey_text.h"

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

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string HotkeyPrefix(bool ctrl, bool shift, bool alt) {
  std::string prefix;
  if (ctrl) prefix += "Ctrl + ";
  if (shift) prefix += "Shift + ";
  if (alt) prefix += "Alt + ";
  return prefix;
}

bool IsNoHotkey(std::string_view text) { return EqualIgnoringAsciiCase(text, "None"); }

bool IsHotkeyPrefixOnly(std::string_view text) {
  for (const ModifierPrefix& prefix : kModifierPrefixes) {
    if (EqualIgnoringAsciiCase(text, prefix.words)) return true;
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
