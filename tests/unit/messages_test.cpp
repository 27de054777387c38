/*
 * Checks the layout of the error report FormatErrorReport builds around a message, along with the
 * range of numbers MessageText fills and the exact wording of a few messages.
 */
#include "engine/messages.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

// The marker line repeats the first column characters of the source and then "^ ERROR": column 3
// keeps "If " and column 1 keeps "x". Column -1 leaves the marker line out.
TEST(Messages, ReportShowsTheLineAndMarksTheColumn) {
  EXPECT_EQ(FormatErrorReport(5, "If $x = Then", 3, MessageText(10)),
            "Line 5:\n\nIf $x = Then\nIf ^ ERROR\n\nError: Error in expression.");
  EXPECT_EQ(FormatErrorReport(12, "$a = Foo()", -1, MessageText(53)),
            "Line 12:\n\n$a = Foo()\n\nError: Recursion level has been exceeded - Sarvik will quit "
            "to prevent stack overflow.");
  EXPECT_EQ(FormatErrorReport(1, "x", 1, MessageText(6)),
            "Line 1:\n\nx\nx^ ERROR\n\nError: Unable to parse line.");
}

// Numbers 0 and 62 give empty text, each number from 1 to kMessageCount gives some, and
// kInternalErrorCaption has its own caption.
TEST(Messages, TableHoldsNumbersOneToSixtyOne) {
  EXPECT_EQ(MessageText(0), "");
  EXPECT_EQ(MessageText(62), "");
  for (int number = 1; number <= kMessageCount; ++number) EXPECT_FALSE(MessageText(number).empty()) << number;
  EXPECT_EQ(MessageText(kInternalErrorCaption), "Internal Error");
  EXPECT_EQ(MessageText(55), "String missing closing quote.");
  EXPECT_EQ(MessageText(56), "Badly formated variable or macro.");
  EXPECT_EQ(MessageText(57),
            "\"For\" statement is badly formatted.\n\nShould be:\n\nFor $varname = nn To nn [Step nn]");
  EXPECT_EQ(MessageText(61), "This keyword cannot be used after a \"Then\" keyword.");
}

}  // namespace
}  // namespace tavrix
