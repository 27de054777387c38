// How script values read as numbers, integers and text: the same in both builds.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/number_text.h"
#include "engine/variant.h"

namespace tavrix {
namespace {

// Hex needs 0x at the very first byte and must fit 32 bits, wrapping 0xFFFFFFFF to -1. Otherwise
// leading whitespace is skipped and the longest decimal prefix is read. The integer reading takes
// only leading integer digits, so 1e3 gives 1 and +.5e1x gives 0, and it clamps to 2147483647.
// AsText keeps the text unchanged.
TEST(ValueText, StringsReadAsNumbersAndIntegers) {
  struct Case {
    const char* text;
    double number;
    int32_t integer;
  };
  const Case cases[] = {
      {"0x10", 16, 16},       {"0XfF", 255, 255},       {"0xFFFFFFFF", -1, -1},
      {"0x", 0, 0},           {"0x123456789", 0, 0},    {"0x1G", 0, 0},
      {" 0x10", 0, 0},        {"12abc", 12, 12},        {"abc", 0, 0},
      {"", 0, 0},             {"  -2.9", -2.9, -2},     {"1e3", 1000, 1},
      {"+.5e1x", 5, 0},       {"1e", 1, 1},             {"1e+", 1, 1},
      {".", 0, 0},            {"-", 0, 0},              {"\t\n 7", 7, 7},
      {"inf", 0, 0},          {"nan", 0, 0},            {"1,5", 1, 1},
      {"99999999999", 99999999999.0, 2147483647},
  };
  for (const Case& c : cases) {
    Variant value = Variant::String(c.text);
    EXPECT_DOUBLE_EQ(value.AsNumber(), c.number) << '"' << c.text << '"';
    EXPECT_EQ(value.AsInteger(), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(value.AsText(), c.text);
  }
}

// Text has up to 15 significant digits and exponents of at least two digits. The integer reading
// truncates toward zero and clamps to the int32 range, infinities included, with NaN giving 0.
TEST(ValueText, NumbersReadAsTextAndIntegers) {
  struct Case {
    double number;
    const char* text;
    int32_t integer;
  };
  const Case cases[] = {
      {1, "1", 1},
      {0.1, "0.1", 0},
      {1.0 / 3, "0.333333333333333", 0},
      {0.5, "0.5", 0},
      {-2.7, "-2.7", -2},
      {1500, "1500", 1500},
      {1e20, "1e+20", 2147483647},
      {-1e20, "-1e+20", -2147483647 - 1},
      {1e-7, "1e-07", 0},
      {123456789012345678.0, "1.23456789012346e+17", 2147483647},
      {std::numeric_limits<double>::infinity(), "inf", 2147483647},
      {-std::numeric_limits<double>::infinity(), "-inf", -2147483647 - 1},
      {std::nan(""), "nan", 0},
  };
  for (const Case& c : cases) {
    Variant value = Variant::Number(c.number);
    EXPECT_EQ(value.AsText(), c.text);
    EXPECT_EQ(value.AsInteger(), c.integer) << c.text;
  }
}

// Readings after each setter come from the new value: 2.5 reads as 2 and 0x20 as 32.
TEST(ValueText, ChangingAValueDropsTheReadingsOfTheOldOne) {
  Variant value = Variant::String("12");
  EXPECT_EQ(value.AsInteger(), 12);
  value.SetNumber(2.5);
  EXPECT_EQ(value.AsText(), "2.5");
  EXPECT_EQ(value.AsInteger(), 2);
  value.SetString("0x20");
  EXPECT_EQ(value.AsNumber(), 32);
  value.SetInteger(-7);
  EXPECT_EQ(value.AsText(), "-7");
  EXPECT_TRUE(value.IsNumber());
}

// A string is true when non-empty, even "0"; a number is true when non-zero; a default Variant is
// false.
TEST(ValueText, Truth) {
  EXPECT_TRUE(Variant::String("0").IsTrue());
  EXPECT_FALSE(Variant::String("").IsTrue());
  EXPECT_FALSE(Variant().IsTrue());
  EXPECT_TRUE(Variant::Number(-0.5).IsTrue());
}

// An exponent counts only with a digit after the e and its sign, a second point ends the number,
// and a lone point is one byte long. An out-of-range exponent gives infinity or 0.
TEST(ValueText, DecimalNumbersEndWhereTheLexerEndsThem) {
  const std::pair<const char*, size_t> cases[] = {
      {"12", 2},  {"1.5e3x", 5}, {"1e", 1},   {"1e-", 1}, {"1e-2", 4}, {".", 1},
      {".e5", 3}, {"1..2", 2},   {"1.2.3", 3}, {"2E+5E", 4}, {"e5", 0}, {"", 0},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(DecimalNumberLength(text), length) << text;
  EXPECT_EQ(DecimalNumberValue("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(DecimalNumberValue("1e-999"), 0.0);
  EXPECT_EQ(DecimalNumberValue("0.1"), 0.1);
}

}  // namespace
}  // namespace tavrix
