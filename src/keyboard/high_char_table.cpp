#include "keyboard/high_char_table.h"

#include <string>

namespace tavrix {
namespace {

constexpr std::array<char, 8> kAccents = {' ', ' ', '\xB4', '^', '~', '\xA8', '`', ' '};
constexpr std::array<char, 16> kBaseLetters = {' ', 'a', 'A', 'e', 'E', 'i', 'I', 'o',
                                               'O', 'u', 'U', 'y', 'Y', 'n', 'N', ' '};
constexpr size_t kTildeIndex = 4;

// Indexed by character - 0x80. From 0x20 to 0x7F an entry is a composition (accent index in
// the high four bits, base letter index in the low four); any other entry is an Alt+numpad code.
constexpr std::array<uint8_t, 128> kHighCharTable = [] {
  std::array<uint8_t, 128> table{};
  constexpr std::pair<uint8_t, uint8_t> kEntries[] = {
      {0x83, 159}, {0xA1, 173}, {0xA2, 155}, {0xA3, 156}, {0xA5, 157}, {0xA6, 179}, {0xA7, 21},
      {0xAA, 166}, {0xAB, 174}, {0xAC, 170}, {0xB0, 248}, {0xB1, 241}, {0xB2, 253}, {0xB5, 230},
      {0xB6, 20},  {0xB7, 250}, {0xBA, 167}, {0xBB, 175}, {0xBC, 172}, {0xBD, 171}, {0xBF, 168},
      {0xC0, 98},  {0xC1, 34},  {0xC2, 50},  {0xC3, 66},  {0xC4, 142}, {0xC5, 143}, {0xC6, 146},
      {0xC7, 128}, {0xC8, 100}, {0xC9, 144}, {0xCA, 52},  {0xCB, 84},  {0xCC, 102}, {0xCD, 38},
      {0xCE, 54},  {0xCF, 86},  {0xD1, 165}, {0xD2, 104}, {0xD3, 40},  {0xD4, 56},  {0xD5, 72},
      {0xD6, 153}, {0xD9, 106}, {0xDA, 42},  {0xDB, 58},  {0xDC, 154}, {0xDD, 44},  {0xDF, 225},
      {0xE0, 133}, {0xE1, 160}, {0xE2, 131}, {0xE3, 65},  {0xE4, 132}, {0xE5, 134}, {0xE6, 145},
      {0xE7, 135}, {0xE8, 138}, {0xE9, 130}, {0xEA, 136}, {0xEB, 137}, {0xEC, 141}, {0xED, 161},
      {0xEE, 140}, {0xEF, 139}, {0xF1, 164}, {0xF2, 149}, {0xF3, 162}, {0xF4, 147}, {0xF5, 71},
      {0xF6, 148}, {0xF7, 246}, {0xF9, 151}, {0xFA, 163}, {0xFB, 150}, {0xFC, 129}, {0xFD, 43},
      {0xFF, 152},
  };
  for (const auto& [character, entry] : kEntries) table[character - 0x80] = entry;
  return table;
}();

}  // namespace

void DeadKeyTable::Reset(const KeyboardInput& layout) {
  const std::string name = layout.LayoutName();
  const std::string language = name.size() >= 2 ? name.substr(name.size() - 2) : name;
  entries_ = kAccents;
  for (size_t index = 1; index < entries_.size(); ++index) {
    if (language == "09" || layout.KeyScan(entries_[index]) < 0) entries_[index] = ' ';
  }
  if (language == "07") entries_[kTildeIndex] = ' ';
}

HighCharRecipe HighCharFor(unsigned char character, const DeadKeyTable& deadKeys) {
  HighCharRecipe recipe;
  if (character < 0x80) return recipe;
  const uint8_t entry = kHighCharTable[character - 0x80];
  if (entry < 0x20 || entry > 0x7F) {
    recipe.altCode = entry;
    return recipe;
  }
  recipe.composed = true;
  recipe.deadKey = deadKeys[entry >> 4];
  recipe.baseLetter = kBaseLetters[entry & 0x0F];
  return recipe;
}

}  // namespace tavrix
