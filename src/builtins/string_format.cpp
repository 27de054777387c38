#include "builtins/string_format.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "builtins/char_classes.h"

namespace tavrix {
namespace {

// Conversions pass these exact types to the C library.
static_assert(sizeof(int) == 4, "%d and %u take a 32-bit integer");

constexpr std::string_view kConversionLetters = "diouxXeEfgGs";
constexpr std::string_view kFlags = "-+ #0";
// Length modifiers that scripts borrow from C ("%ld", "%lf", "%I64d"). The value always goes to
// the C library as the type its letter names, so the modifier is read and left out; the longer
// spellings come first.
constexpr std::array<std::string_view, 13> kLengthModifiers = {
    "hh", "ll", "I64", "I32", "h", "l", "L", "j", "z", "t", "q", "w", "I"};
// Widths and precisions are cut to this, which bounds what one conversion can produce.
constexpr int kFieldLimit = 1000000;
// A text value is cut to this many characters before it is formatted.
constexpr size_t kTextCut = 65535;

// One conversion of the format, rebuilt so that nothing but a set of flags, a width, a
// precision and the letter reaches the C library: never "*", "%n", a length modifier or a
// second conversion, whatever the script wrote.
struct Conversion {
  std::string spec;
  char letter = 0;
  size_t end = 0;  // position just after the letter in the format
};

// The flags that the C library defines for the letter; the others are left out.
std::string_view FlagsAllowedFor(char letter) {
  switch (letter) {
    case 's': return "-";
    case 'd': case 'i': case 'u': return "-+ 0";
    default: return kFlags;
  }
}

// Decimal digits at `position`, saturating at kFieldLimit; none when no digit is there.
std::optional<int> ReadField(std::string_view format, size_t& position) {
  if (position >= format.size() || !IsDigitChar(format[position])) return std::nullopt;
  int value = 0;
  for (; position < format.size() && IsDigitChar(format[position]); ++position) {
    value = std::min(value * 10 + (format[position] - '0'), kFieldLimit);
  }
  return value;
}

void SkipLengthModifier(std::string_view format, size_t& position) {
  for (std::string_view modifier : kLengthModifiers) {
    if (format.substr(position).starts_with(modifier)) {
      position += modifier.size();
      return;
    }
  }
}

// Reads the conversion whose "%" is at `percent`: flags, width, precision, an optional length
// modifier and a conversion letter, in that order. False when anything else comes first; the
// "%" then stands for itself.
bool ReadConversion(std::string_view format, size_t percent, Conversion& conversion) {
  size_t position = percent + 1;
  std::string flags;
  for (; position < format.size() && kFlags.find(format[position]) != std::string_view::npos;
       ++position) {
    if (flags.find(format[position]) == std::string::npos) flags += format[position];
  }
  const std::optional<int> width = ReadField(format, position);
  std::optional<int> precision;
  if (position < format.size() && format[position] == '.') {
    ++position;
    precision = ReadField(format, position).value_or(0);
  }
  SkipLengthModifier(format, position);
  if (position >= format.size() ||
      kConversionLetters.find(format[position]) == std::string_view::npos) {
    return false;
  }
  conversion.letter = format[position];
  conversion.end = position + 1;
  conversion.spec = "%";
  for (char flag : flags) {
    if (FlagsAllowedFor(conversion.letter).find(flag) != std::string_view::npos) {
      conversion.spec += flag;
    }
  }
  if (width) conversion.spec += std::to_string(*width);
  if (precision) conversion.spec += "." + std::to_string(*precision);
  conversion.spec += conversion.letter;
  return true;
}

// Appends the output of one C library conversion, measured first so that any width fits.
template <typename Value>
void AppendFormatted(std::string& output, const std::string& spec, Value value) {
  const int length = std::snprintf(nullptr, 0, spec.c_str(), value);
  if (length <= 0) return;
  const size_t start = output.size();
  output.resize(start + static_cast<size_t>(length));
  std::snprintf(output.data() + start, static_cast<size_t>(length) + 1, spec.c_str(), value);
}

void AppendConversion(std::string& output, const Conversion& conversion, const Variant& value) {
  switch (conversion.letter) {
    case 'd': case 'i':
      AppendFormatted(output, conversion.spec, static_cast<int>(value.AsInteger()));
      break;
    case 'o': case 'u': case 'x': case 'X':
      AppendFormatted(output, conversion.spec, static_cast<unsigned int>(value.AsInteger()));
      break;
    case 's':
      AppendFormatted(output, conversion.spec, value.AsText().substr(0, kTextCut).c_str());
      break;
    default:
      AppendFormatted(output, conversion.spec, value.AsNumber());
      break;
  }
}

// The character that a backslash followed by `c` stands for; none for other characters.
std::optional<char> EscapedCharacter(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '%': return '%';
    default: return std::nullopt;
  }
}

}  // namespace

int StringFormatBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string_view format = arguments[0].AsText();
  std::string output;
  size_t nextValue = 1;
  size_t position = 0;
  while (position < format.size()) {
    const char c = format[position];
    const char following = position + 1 < format.size() ? format[position + 1] : '\0';
    if (c == '\\') {
      // A backslash that starts no escape is an ordinary character.
      const std::optional<char> escaped = EscapedCharacter(following);
      output += escaped.value_or('\\');
      position += escaped ? 2 : 1;
      continue;
    }
    if (c != '%') {
      output += c;
      ++position;
      continue;
    }
    if (following == '%') {
      output += '%';
      position += 2;
      continue;
    }
    Conversion conversion;
    if (!ReadConversion(format, position, conversion)) {
      output += '%';
      ++position;
      continue;
    }
    // A conversion without a value ends the result; the rest of the format is dropped.
    if (nextValue >= arguments.Count()) break;
    AppendConversion(output, conversion, arguments[nextValue++]);
    position = conversion.end;
  }
  result.SetString(std::move(output));
  return 0;
}

}  // namespace tavrix
