// Script values are bounded: a script that grows its arrays (an array copied into its own
// elements) or its text without end ends with a report before the heap is spent, and what
// arrays hold is given back when they go.

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "engine/value_memory.h"
#include "engine/variant.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// Lowers the bounds for one test, so that they are met after a few megabytes.
class LoweredValueLimits {
 public:
  // Saves both process-wide bounds before lowering them and restores them in the destructor, so
  // later tests see the usual limits even when this one fails.
  explicit LoweredValueLimits(int64_t bytes)
      : savedArrayLimit_(ValueMemory::ArrayLimit()), savedTextLimit_(ValueMemory::TextLimit()) {
    ValueMemory::SetArrayLimit(bytes);
    ValueMemory::SetTextLimit(bytes);
  }
  ~LoweredValueLimits() {
    ValueMemory::SetArrayLimit(savedArrayLimit_);
    ValueMemory::SetTextLimit(savedTextLimit_);
  }

 private:
  int64_t savedArrayLimit_;
  int64_t savedTextLimit_;
};

// One bound is shared by the array and the text limits in the runaway cases.
constexpr int64_t kTestLimit = int64_t{16} * 1024 * 1024;
const std::string kMemoryReport = "Error: Unable to allocate memory required for base objects.";

TEST(ValueMemory, ValuesGrowingWithoutEndStopTheRunWithAReport) {
  const LoweredValueLimits limits(kTestLimit);
  struct Case {
    const char* label;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"copied into its own elements",
       {"Dim $a[4]", "$i = 0", "While 1", "$a[Mod($i, 4)] = $a", "$i = $i + 1", "WEnd",
        "$r = \"not reached\""}},
      {"copied into its own elements inside a function",
       {"Grow()", "$r = \"not reached\"", "Func Grow()", "Local $a[2]", "For $i = 1 To 100",
        "$a[0] = $a", "$a[1] = $a", "Next", "EndFunc"}},
      {"copies kept side by side",
       {"Dim $big[100000]", "For $i = 0 To 99999", "$big[$i] = $i", "Next", "Dim $keep[1000]",
        "For $i = 0 To 999", "$keep[$i] = $big", "Next", "$r = \"not reached\""}},
      {"a declared array filled",
       {"Dim $a[4000000]", "For $i = 0 To 3999999", "$a[$i] = $i", "Next",
        "$r = \"not reached\""}},
      {"text doubled", {"$s = \"ab\"", "While 1", "$s = $s & $s", "WEnd", "$r = \"not reached\""}},
  };
  // Each case must end with one report holding the memory message and leave $r empty, because the
  // line after the loop never runs. It must also leave the array byte count as before, even when
  // the growth happened inside a function, so nothing the stopped run built stays counted.
  const int64_t before = ValueMemory::ArrayBytesInUse();
  for (const Case& c : cases) {
    const ScriptOutcome outcome = RunScript(c.lines);
    ASSERT_EQ(outcome.reports.size(), 1u) << c.label;
    EXPECT_NE(outcome.reports[0].find(kMemoryReport), std::string::npos)
        << c.label << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, "") << c.label;
    EXPECT_EQ(ValueMemory::ArrayBytesInUse(), before) << c.label;
  }
}

// At a 5-byte limit, abc plus de fits exactly. The next byte throws bad_alloc, and the text keeps
// its five bytes with no trace of the failed append.
TEST(ValueMemory, TextPastItsLimitIsRefusedWhole) {
  const LoweredValueLimits limits(5);
  Variant text = Variant::String("abc");
  text.AppendText("de");
  EXPECT_THROW(text.AppendText("f"), std::bad_alloc);
  EXPECT_EQ(text.AsText(), "abcde");
}

// A declaration costs one pointer per chunk of elements; filling costs the elements.
TEST(ValueMemory, ADeclarationPastTheBoundIsTheArraySizeError) {
  // 16 KB against 16 million elements: the declaration itself is refused, with the array message
  // rather than the memory one.
  const LoweredValueLimits limits(16 * 1024);
  const ScriptOutcome outcome = RunScript({"Dim $a[16000000]", "$r = \"not reached\""});
  ASSERT_EQ(outcome.reports.size(), 1u);
  EXPECT_NE(outcome.reports[0].find("Error: Unable to allocate array"), std::string::npos)
      << outcome.reports[0];
}

TEST(ValueMemory, WhatArraysHoldIsGivenBackWhenTheyGo) {
  // The scripts resize and reshape arrays, copy arrays into each other, resize while a ByRef
  // parameter points at an element, and return an array that holds a copy of itself. Each must run
  // without a report, give a result and leave the array byte count unchanged.
  const std::vector<std::string> scripts[] = {
      {"Dim $a[3][4]", "$a[1][2] = \"x\"", "ReDim $a[5][6]", "$a[4][5] = 1", "ReDim $a[2][2]",
       "ReDim $a[7]", "$a[6] = 2", "$r = $a[6]"},
      {"Dim $a[3]", "$a[0] = 1", "$b = $a", "$b[1] = $a", "$a[2] = $b", "$a = 5", "$r = $a"},
      {"Dim $a[2]", "$a[0] = 1", "Change($a[0])", "$r = UBound($a)", "Func Change(ByRef $e)",
       "ReDim $a[9]", "$e = 3", "EndFunc"},
      {"$r = UBound(Make())", "Func Make()", "Local $m[6]", "$m[5] = $m", "Return $m",
       "EndFunc"},
  };
  const int64_t before = ValueMemory::ArrayBytesInUse();
  for (const std::vector<std::string>& lines : scripts) {
    const ScriptOutcome outcome = RunScript(lines);
    EXPECT_TRUE(outcome.reports.empty()) << lines[0];
    EXPECT_NE(outcome.result, "") << lines[0];
    EXPECT_EQ(ValueMemory::ArrayBytesInUse(), before) << lines[0];
  }
}

}  // namespace
}  // namespace tavrix
