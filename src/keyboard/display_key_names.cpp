#include "keyboard/display_key_names.h"

#include <array>

namespace tavrix {
namespace {

struct NamedKey {
  uint8_t virtualKey;
  std::string_view name;
};

// The keys whose names follow no rule, in ascending order of code.
constexpr NamedKey kNamedKeys[] = {
    {1, "<MouseLeft>"}, {2, "<MouseRight>"}, {3, "<CtrlBreak>"}, {4, "<MouseMiddle>"},
    {5, "<XButton1>"}, {6, "<XButton2>"}, {8, "<BackSpace>"}, {9, "<Tab>"}, {12, "<Clear>"},
    {13, "<Enter>"}, {16, "<Shift>"}, {17, "<Ctrl>"}, {18, "<Alt>"}, {19, "<Pause>"},
    {20, "<CapsLock>"}, {21, "<KANA>"}, {23, "<JUNJA>"}, {25, "<KANJI>"}, {27, "<Esc>"},
    {28, "<Convert>"}, {29, "<NonCovert>"}, {30, "<Accept>"}, {31, "<ModeChange>"},
    {32, "<Space>"}, {33, "<Prior>"}, {34, "<Next>"}, {35, "<End>"}, {36, "<Home>"},
    {37, "<Left>"}, {38, "<Up>"}, {39, "<Right>"}, {40, "<Down>"}, {41, "<Select>"},
    {42, "<Print>"}, {43, "<Execute>"}, {44, "<Snapshot>"}, {45, "<Insert>"},
    {46, "<Delete>"}, {47, "<Help>"}, {91, "<L Win>"}, {92, "<R Win>"}, {93, "<Apps>"},
    {95, "<Sleep>"}, {106, "<*>"}, {107, "<+>"}, {108, "<|>"}, {109, "<->"}, {110, "<.>"},
    {111, "</>"}, {144, "<NumLock>"}, {145, "<Scroll>"}, {146, "<NecEqual>"},
    {147, "<FjMasshou>"}, {148, "<FjTouroku>"}, {149, "<FjLoya>"}, {150, "<FjRoya>"},
    {160, "<L Shift>"}, {161, "<R Shift>"}, {162, "<L Ctrl>"}, {163, "<R Ctrl>"},
    {164, "<L Menu>"}, {165, "<R Menu>"}, {166, "<BrowserBack>"}, {167, "<BrowserForward>"},
    {168, "<BrowserRefresh>"}, {169, "<BrowserStop>"}, {170, "<BrowserSearch>"},
    {171, "<BrowserFavorites>"}, {172, "<BrowserHome>"}, {173, "<VolumeMute>"},
    {174, "<VolumeDown>"}, {175, "<VolumeUp>"}, {176, "<MediaNextTrack>"},
    {177, "<MediaPrevTrack>"}, {178, "<MediaStop>"}, {179, "<MediaPlayPause>"},
    {180, "<LaunchMail>"}, {181, "<LaunchMediaSelect>"}, {182, "<LaunchApp1>"},
    {183, "<LaunchApp2>"}, {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."},
    {191, "/"}, {192, "`"}, {219, "["}, {220, "\\"}, {221, "]"}, {222, "'"}, {223, "<Oem8>"},
    {225, "<AX>"}, {226, "<Oem102>"}, {227, "<IcoHelp>"}, {228, "<Ico00>"},
    {229, "<ProcessKey>"}, {230, "<IcoClear>"}, {231, "<Packet>"}, {233, "<OemReset>"},
    {234, "<OemJump>"}, {235, "<OemPa1>"}, {236, "<OemPa2>"}, {237, "<OemPa3>"},
    {238, "<OemWsctrl>"}, {239, "<OemCusel>"}, {240, "<OemAttn>"}, {241, "<OemFinish>"},
    {242, "<OemCopy>"}, {243, "<OemAuto>"}, {244, "<OemEnlw>"}, {245, "<OemBackTab>"},
    {246, "<Attn>"}, {247, "<Crsel>"}, {248, "<Exsel>"}, {249, "<Ereof>"}, {250, "<Play>"},
    {251, "<Zoom>"}, {252, "<NoName>"}, {253, "<Pa1>"}, {254, "<OemClear>"},
};

// "<F12>" from "F" and 12.
std::string Bracketed(std::string_view prefix, int number) {
  std::string name = "<";
  name += prefix;
  name += std::to_string(number);
  name += '>';
  return name;
}

// Every name by code, built once from the rules and the list above.
const std::array<std::string, 256>& NamesByCode() {
  static const std::array<std::string, 256> names = [] {
    std::array<std::string, 256> byCode;
    for (int code = '0'; code <= '9'; ++code) byCode[code] = std::string(1, static_cast<char>(code));
    for (int code = 'A'; code <= 'Z'; ++code) byCode[code] = std::string(1, static_cast<char>(code));
    for (int digit = 0; digit <= 9; ++digit) byCode[96 + digit] = Bracketed("", digit);
    for (int key = 1; key <= 24; ++key) byCode[111 + key] = Bracketed("F", key);
    for (const NamedKey& key : kNamedKeys) byCode[key.virtualKey] = key.name;
    return byCode;
  }();
  return names;
}

}  // namespace

std::string KeyName(uint32_t virtualKey) {
  return virtualKey < 256 ? NamesByCode()[virtualKey] : std::string();
}

int32_t KeyCode(std::string_view name) {
  constexpr int32_t kUnknownKey = 57;
  if (name.empty()) return kUnknownKey;
  const auto& names = NamesByCode();
  for (size_t code = 1; code < names.size(); ++code) {
    if (names[code] == name) return static_cast<int32_t>(code);
  }
  return kUnknownKey;
}

}  // namespace tavrix
