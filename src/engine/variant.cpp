#include "engine/variant.h"

#include <cmath>

#include "engine/number_text.h"

namespace tavrix {
namespace {

bool HasHexPrefix(const std::string& text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

int32_t TruncateToInteger(double value) {
  // Out of range and NaN saturate instead of invoking undefined behaviour.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

Variant Variant::Number(double value) {
  Variant variant;
  variant.SetNumber(value);
  return variant;
}

Variant Variant::Integer(int32_t value) {
  Variant variant;
  variant.SetInteger(value);
  return variant;
}

Variant Variant::String(std::string text) {
  Variant variant;
  variant.SetString(std::move(text));
  return variant;
}

void Variant::SetNumber(double value) {
  kind_ = Kind::Number;
  number_ = value;
  numberValid_ = true;
  integerValid_ = false;
  textValid_ = false;
  text_.clear();
}

void Variant::SetInteger(int32_t value) {
  SetNumber(value);
  integer_ = value;
  integerValid_ = true;
}

void Variant::SetString(std::string text) {
  kind_ = Kind::String;
  text_ = std::move(text);
  textValid_ = true;
  numberValid_ = false;
  integerValid_ = false;
}

double Variant::AsNumber() const {
  if (!numberValid_) {
    if (HasHexPrefix(text_)) {
      int32_t value;
      ParseHexDigits(std::string_view(text_).substr(2), value);
      number_ = value;
    } else {
      number_ = TextToNumber(text_);
    }
    numberValid_ = true;
  }
  return number_;
}

int32_t Variant::AsInteger() const {
  if (!integerValid_) {
    if (kind_ == Kind::Number) {
      integer_ = TruncateToInteger(number_);
    } else if (HasHexPrefix(text_)) {
      ParseHexDigits(std::string_view(text_).substr(2), integer_);
    } else {
      integer_ = TextToInteger(text_);
    }
    integerValid_ = true;
  }
  return integer_;
}

const std::string& Variant::AsText() const {
  if (!textValid_) {
    text_ = FormatNumber(number_);
    textValid_ = true;
  }
  return text_;
}

bool Variant::IsTrue() const {
  return kind_ == Kind::Number ? number_ != 0.0 : !text_.empty();
}

}  // namespace tavrix
