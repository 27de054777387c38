#include "builtins/string_conversion_builtins.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/builtin_context.h"
#include "engine/number_text.h"

namespace tavrix {
namespace {

constexpr int32_t kMaxHexDigits = 8;

// The low 32 bits of the integer part of `value`, so that both -1 and 4294967295 read as
// 0xFFFFFFFF. NaN and the infinities have no integer part and read as 0.
uint32_t LowUnsigned32(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kTwoTo32 = 4294967296.0;
  double wrapped = std::fmod(std::trunc(value), kTwoTo32);  // exact, within (-2^32, 2^32)
  if (wrapped < 0) wrapped += kTwoTo32;
  return static_cast<uint32_t>(wrapped);
}

}  // namespace

int AscBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  result.SetInteger(text.empty() ? 0 : static_cast<unsigned char>(text.front()));
  return 0;
}

int ChrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const Variant& code = arguments[0];
  result.SetString("");
  if (!code.IsNumber()) return 0;
  const int32_t value = code.AsInteger();
  if (value < 0 || value > 255) {
    context.SetError(1);
  } else if (value > 0) {
    // Code 0 stays "": a text ends at a zero byte, so it cannot hold one.
    result.SetString(std::string(1, static_cast<char>(value)));
  }
  return 0;
}

int HexBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const int32_t length = arguments[1].AsInteger();
  if (length < 0 || length > kMaxHexDigits) {
    context.SetError(1);
    result.SetString("");
    return 0;
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  uint32_t rest = LowUnsigned32(arguments[0].AsNumber());
  std::string digits(static_cast<size_t>(length), '0');
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    *digit = kDigits[rest & 0xF];
    rest >>= 4;
  }
  // Digits left over did not fit: the value keeps only the low ones.
  if (rest != 0) context.SetError(1);
  result.SetString(std::move(digits));
  return 0;
}

int DecBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  int32_t bits = 0;
  if (!ParseHexDigits(arguments[0].AsText(), bits)) {
    context.SetError(1);
    result.SetInteger(0);
    return 0;
  }
  result.SetNumber(static_cast<uint32_t>(bits));
  return 0;
}

int NumberBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetNumber(arguments[0].AsNumber());
  return 0;
}

int StringBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetString(arguments[0].AsText());
  return 0;
}

}  // namespace tavrix
