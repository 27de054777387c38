#pragma once
// Conversions between the forms scripts see and the bytes the registry stores.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix {

// The type number for "REG_SZ", "REG_EXPAND_SZ", "REG_MULTI_SZ", "REG_DWORD" or "REG_BINARY"
// (without regard to case); nothing for any other name.
std::optional<unsigned long> RegistryTypeByName(std::string_view name);

// Text values: up to the first NUL, at most 65535 bytes. Written with one terminator.
std::string TextFromRegistryData(std::string_view data);
std::string RegistryDataFromText(std::string_view text);

// REG_MULTI_SZ: the strings up to the empty one joined by line feeds. Written with each line
// feed as a separator and a double terminator; an empty text is no data at all.
std::string LinesFromMultiTextData(std::string_view data);
std::string MultiTextDataFromLines(std::string_view lines);

// REG_DWORD: four bytes, low byte first; shorter data reads as if padded with zeros.
uint32_t DwordFromRegistryData(std::string_view data);
std::string RegistryDataFromDword(uint32_t value);

// REG_BINARY: two upper-case hexadecimal digits per byte. Reading digits of either case;
// nothing for an odd count, another character or more than 65535 bytes.
std::string HexFromBinaryData(std::string_view data);
std::optional<std::string> BinaryDataFromHex(std::string_view hex);

}  // namespace tavrix
