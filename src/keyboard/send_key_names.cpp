#include "keyboard/send_key_names.h"

namespace tavrix {
namespace {

constexpr SendKeyName kSendKeyNames[] = {
    {"BACKSPACE", false, 8}, {"BS", false, 8}, {"DEL", false, 46}, {"DELETE", false, 46},
    {"DOWN", false, 40}, {"END", false, 35}, {"ENTER", false, 13}, {"ESC", false, 27},
    {"ESCAPE", false, 27}, {"F1", false, 112}, {"F2", false, 113}, {"F3", false, 114},
    {"F4", false, 115}, {"F5", false, 116}, {"F6", false, 117}, {"F7", false, 118},
    {"F8", false, 119}, {"F9", false, 120}, {"F10", false, 121}, {"F11", false, 122},
    {"F12", false, 123}, {"HOME", false, 36}, {"INS", false, 45}, {"INSERT", false, 45},
    {"LEFT", false, 37}, {"PGDN", false, 34}, {"PGUP", false, 33}, {"RIGHT", false, 39},
    {"SPACE", false, 32}, {"TAB", false, 9}, {"UP", false, 38}, {"PRINTSCREEN", false, 44},
    {"LWIN", false, 91}, {"RWIN", false, 92}, {"SCROLLLOCK", false, 145},
    {"NUMLOCK", false, 144}, {"CTRLBREAK", false, 3}, {"PAUSE", false, 19},
    {"CAPSLOCK", false, 20}, {"NUMPAD0", false, 96}, {"NUMPAD1", false, 97},
    {"NUMPAD2", false, 98}, {"NUMPAD3", false, 99}, {"NUMPAD4", false, 100},
    {"NUMPAD5", false, 101}, {"NUMPAD6", false, 102}, {"NUMPAD7", false, 103},
    {"NUMPAD8", false, 104}, {"NUMPAD9", false, 105}, {"NUMPADMULT", false, 106},
    {"NUMPADADD", false, 107}, {"NUMPADSUB", false, 109}, {"NUMPADDOT", false, 110},
    {"NUMPADDIV", false, 111}, {"APPSKEY", false, 93}, {"LCTRL", false, 162},
    {"RCTRL", false, 163}, {"LALT", false, 164}, {"RALT", false, 165}, {"LSHIFT", false, 160},
    {"RSHIFT", false, 161}, {"SLEEP", false, 95}, {"BROWSER_BACK", false, 166},
    {"BROWSER_FORWARD", false, 167}, {"BROWSER_REFRESH", false, 168},
    {"BROWSER_STOP", false, 169}, {"BROWSER_SEARCH", false, 170},
    // The spelling is the one robots have always used.
    {"BROWSER_FAVORTIES", false, 171}, {"BROWSER_HOME", false, 172},
    {"VOLUME_MUTE", false, 173}, {"VOLUME_DOWN", false, 174}, {"VOLUME_UP", false, 175},
    {"MEDIA_NEXT", false, 176}, {"MEDIA_PREV", false, 177}, {"MEDIA_STOP", false, 178},
    {"MEDIA_PLAY_PAUSE", false, 179}, {"LAUNCH_MAIL", false, 180},
    {"LAUNCH_MEDIA", false, 181}, {"LAUNCH_APP1", false, 182}, {"LAUNCH_APP2", false, 183},
    {"CTRLDOWN", true, 0}, {"CTRLUP", true, 1}, {"ALTDOWN", true, 2}, {"ALTUP", true, 3},
    {"SHIFTDOWN", true, 4}, {"SHIFTUP", true, 5}, {"LWINDOWN", true, 6}, {"LWINUP", true, 7},
    {"RWINDOWN", true, 8}, {"RWINUP", true, 9}, {"ASC", true, 10}, {"NUMPADENTER", true, 11},
    {"ALT", true, 12},
};

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i) {
    char a = left[i];
    char b = right[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

const SendKeyName* FindSendKeyName(std::string_view name) {
  for (const SendKeyName& row : kSendKeyNames) {
    if (EqualIgnoringCase(row.name, name)) return &row;
  }
  return nullptr;
}

}  // namespace tavrix
