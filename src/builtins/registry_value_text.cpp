/*
 * Converts between a registry value's stored bytes and the text or number a script uses, by type.
 * Text ends with a NUL. Multi-text is NUL-separated with a double NUL at the end. A DWORD is four
 * bytes, least significant first. Binary data is written as upper-case hexadecimal. Type names are
 * looked up without regard to case.
 */
#include "builtins/registry_value_text.h"

#include <algorithm>
#include <utility>

#include "builtins/ascii_case.h"

namespace tavrix {
namespace {

constexpr size_t kMaxValueBytes = 65535;

constexpr std::pair<std::string_view, unsigned long> kTypeNames[] = {
    {"REG_SZ", 1}, {"REG_EXPAND_SZ", 2}, {"REG_BINARY", 3}, {"REG_DWORD", 4}, {"REG_MULTI_SZ", 7},
};

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<unsigned long> RegistryTypeByName(std::string_view name) {
  for (const auto& [typeName, type] : kTypeNames) {
    if (EqualsIgnoringCase(name, typeName)) return type;
  }
  return std::nullopt;
}

std::string TextFromRegistryData(std::string_view data) {
  // Stops at the first NUL, then keeps at most 65535 bytes.
  const std::string_view text = data.substr(0, data.find('\0'));
  return std::string(text.substr(0, kMaxValueBytes));
}

std::string RegistryDataFromText(std::string_view text) {
  std::string data(text);
  data.push_back('\0');
  return data;
}

std::string LinesFromMultiTextData(std::string_view data) {
  std::string lines;
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\0', start);
    if (end == std::string_view::npos) end = data.size();
    // An empty entry in the middle also ends the list, so "a\0\0b\0\0" reads as "a" alone.
    if (end == start) break;  // the empty string that ends the list
    if (!lines.empty()) lines.push_back('\n');
    lines.append(data.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string MultiTextDataFromLines(std::string_view lines) {
  // Empty text gives no bytes at all, not a pair of NULs.
  if (lines.empty()) return {};
  std::string data(lines);
  std::replace(data.begin(), data.end(), '\n', '\0');
  // For example, "a\nb" becomes "a\0b\0\0".
  data.append(2, '\0');
  return data;
}

uint32_t DwordFromRegistryData(std::string_view data) {
  uint32_t value = 0;
  // Data shorter than four bytes fills only the low bytes; for example, bytes 0x01 0x02 give
  // 0x0201, which is 513.
  for (size_t i = 0; i < 4 && i < data.size(); ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
  }
  return value;
}

std::string RegistryDataFromDword(uint32_t value) {
  std::string data(4, '\0');
  for (size_t i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return data;
}

std::string HexFromBinaryData(std::string_view data) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(data.size() * 2);
  for (char byte : data) {
    const auto value = static_cast<unsigned char>(byte);
    // The high half of each byte comes first, so byte 0x0A gives "0A".
    hex.push_back(kDigits[value >> 4]);
    hex.push_back(kDigits[value & 0x0F]);
  }
  return hex;
}

std::optional<std::string> BinaryDataFromHex(std::string_view hex) {
  // An odd length, or more than 65535 bytes, is refused: "ABC" gives nothing, while "0aFF" gives
  // bytes 0x0A and 0xFF.
  if (hex.size() % 2 != 0 || hex.size() / 2 > kMaxValueBytes) return std::nullopt;
  std::string data;
  data.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigitValue(hex[i]);
    const int low = HexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    data.push_back(static_cast<char>(high * 16 + low));
  }
  return data;
}

}  // namespace tavrix
