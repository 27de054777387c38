#pragma once
// The script value: a Number (double) or a String, with its other readings computed once and
// cached until the value changes.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix {

class Variant {
 public:
  enum class Kind : int32_t { Number = 1, String = 2 };

  Variant() = default;  // the Number 0

  static Variant Number(double value);
  static Variant Integer(int32_t value);
  static Variant String(std::string text);

  void SetNumber(double value);
  // Stores the integer and its exact double; the kind is Number.
  void SetInteger(int32_t value);
  void SetString(std::string text);

  Kind kind() const { return kind_; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }

  double AsNumber() const;
  int32_t AsInteger() const;
  const std::string& AsText() const;
  // A Number is true when not 0; a String when not empty (so "0" is true).
  bool IsTrue() const;

 private:
  Kind kind_ = Kind::Number;
  mutable double number_ = 0.0;
  mutable int32_t integer_ = 0;
  mutable bool numberValid_ = true;
  mutable bool integerValid_ = false;
  mutable bool textValid_ = false;
  mutable std::string text_;
};

}  // namespace tavrix
