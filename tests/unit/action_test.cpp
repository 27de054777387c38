#include "editor/action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

struct Conversion {
  const char* description;
  const char* line;
};

// Every kind as the editor's pages and the recorder write it, with the line it is saved as;
// each of these also comes back unchanged from its line.
const Conversion kRoundTrips[] = {
    {"Mouse Left Click", "MouseClick(\"left\", 1)"},
    {"Mouse Left Click, 3 times", "MouseClick(\"left\", 3)"},
    {"Mouse Right Click", "MouseClick(\"right\", 1)"},
    {"Mouse Right Click, 2 times", "MouseClick(\"right\", 2)"},
    {"Mouse Double Click", "MouseDoubleClick(\"left\", 1)"},
    {"Mouse Double Click, 12 times", "MouseDoubleClick(\"left\", 12)"},
    {"Mouse Left Down", "MouseDown(\"left\")"},
    {"Mouse Left Up", "MouseUp(\"left\")"},
    {"Mouse Right Down", "MouseDown(\"right\")"},
    {"Mouse Right Up", "MouseUp(\"right\")"},
    {"Mouse move to 10, 20", "MouseMove(10, 20)"},
    {"Mouse move to -5, 0", "MouseMove(-5, 0)"},
    {"Key Press A", "KeySend(\"\",\"\",\"\",\"A\", 1)"},
    {"Key Press <F1>, 9999999 times", "KeySend(\"\",\"\",\"\",\"<F1>\", 9999999)"},
    {"Key Down <Shift>, 2 times", "KeyDown(\"\",\"\",\"\",\"<Shift>\", 2)"},
    {"Key Down <L Shift>", "KeyDown(\"\",\"\",\"\",\"<L Shift>\", 1)"},
    {"Key Up ;", "KeyUp(\"\",\"\",\"\",\";\", 1)"},
    {"Key Up <Enter>, 4 times", "KeyUp(\"\",\"\",\"\",\"<Enter>\", 4)"},
    {"Key Press ,, 3 times", "KeySend(\"\",\"\",\"\",\",\", 3)"},
    {"Key Press ,", "KeySend(\"\",\"\",\"\",\",\",1)"},
    {"Key Down ,, 2 times", "KeyDown(\"\",\"\",\"\",\",\", 2)"},
    {"Key Down ,", "KeyDown(\"\",\"\",\"\",\",\",1)"},
    {"Key Up ,, 7 times", "KeyUp(\"\",\"\",\"\",\",\", 7)"},
    {"Key Up ,", "KeyUp(\"\",\"\",\"\",\",\",1)"},
    {"Key Press \"", "KeySend(\"\",\"\",\"\",\"\"\", 1)"},
    {"Wait 5000 milliseconds", "WAIT(5000)"},
    {"Input text Hello, world{ENTER}", "Send(\"Hello, world{ENTER}\")"},
    {"Input text ", "Send(\"\")"},
    {"TAG retry", "TAG $retry"},
    {"TAG two words", "TAG $two words"},
    {"Switch to TAG retry", "GOTO $retry"},
    {"Start loop1, loop 1 times", "For $count1 = 1 To 1"},
    {"Start loop2, loop 10 times", "For $count2 = 1 To 10"},
    {"End loop block", "Next"},
    {"Comment: press the button, then wait", "Comment: press the button, then wait"},
    {"Comment:", "Comment:"},
};

TEST(Action, EveryKindSavesAsItsLineAndComesBackUnchanged) {
  for (const Conversion& conversion : kRoundTrips) {
    SCOPED_TRACE(conversion.description);
    EXPECT_EQ(DescriptionToLine(conversion.description), conversion.line);
    EXPECT_EQ(LineToDescription(conversion.line), conversion.description);
    EXPECT_EQ(Action::FromDescription(conversion.description).Line(), conversion.line);
  }
}

// Descriptions whose line does not give them back as they were.
TEST(Action, DescriptionsThatComeBackChanged) {
  struct Case {
    const char* description;
    const char* line;
    const char* shownAgain;
  };
  const Case cases[] = {
      // Waits are kept in milliseconds.
      {"Wait 5 seconds", "WAIT(5000)", "Wait 5000 milliseconds"},
      {"Wait 2 minutes", "WAIT(120000)", "Wait 120000 milliseconds"},
      {"Wait 1 milliseconds", "WAIT(1)", "Wait 1 milliseconds"},
      // 32-bit arithmetic: 3,000,000 seconds wrap round as the stored number does.
      {"Wait 3000000 seconds", "WAIT(-1294967296)", "Wait -1294967296 milliseconds"},
      {"Wait 40000 minutes", "WAIT(-1894967296)", "Wait -1894967296 milliseconds"},
      // No unit, or no number: the leading integer of what is there, 0 without one.
      {"Wait 7", "WAIT(7)", "Wait 7 milliseconds"},
      {"Wait seconds", "WAIT(0)", "Wait 0 milliseconds"},
      {"Wait abc milliseconds", "WAIT(0)", "Wait 0 milliseconds"},
      // Double quotes are left out of typed text; nothing else is touched.
      {"Input text a\"b\"c", "Send(\"abc\")", "Input text abc"},
      // A count on a button change is not kept.
      {"Mouse Left Down, 3 times", "MouseDown(\"left\")", "Mouse Left Down"},
      {"Mouse Right Up whatever", "MouseUp(\"right\")", "Mouse Right Up"},
      // The comma key's count keeps its blank, so the line has one.
      {"Key Press ,, 3 times", "KeySend(\"\",\"\",\"\",\",\", 3)", "Key Press ,, 3 times"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(DescriptionToLine(c.description), c.line);
    EXPECT_EQ(LineToDescription(c.line), c.shownAgain);
  }
}

// Lines written by hand, and how they are shown and then saved again.
TEST(Action, HandWrittenLinesAreShownByTheirShape) {
  struct Case {
    const char* line;
    const char* description;
    const char* savedAs;  // DescriptionToLine of the description
  };
  const Case cases[] = {
      {"MouseClick(\"left\", 2, 10)", "Mouse Left Click, 2, 10 times", "MouseClick(\"left\", 2, 10)"},
      {"MouseDoubleClick(\"right\", 2)", "Mouse Double Click, 2 times", "MouseDoubleClick(\"left\", 2)"},
      {"MouseMove(  10,20)", "Mouse move to 10, 20", "MouseMove(10, 20)"},
      {"MouseDown(\"LEFT\")", "Mouse Left Down", "MouseDown(\"left\")"},
      {"MouseUp(\"rIGHT\")", "Mouse Right Up", "MouseUp(\"right\")"},
      // The click's button word keeps its letters after the first, so it matches no kind.
      {"MouseClick(\"LEFT\", 1)", "Mouse LEFT Click", ""},
      {"MouseClick(\"middle\", 1)", "Mouse Middle Click", ""},
      {"Next", "End loop block", "Next"},
      {"NextStep", "End loop block", "Next"},
      {"WAIT($delay)", "Wait $delay milliseconds", "WAIT(0)"},
      {"Send(\"say \"hi\" now\")", "Input text say \"hi\" now", "Send(\"say hi now\")"},
      {"For $count7   = 1 To 99", "Start loop7, loop 99 times", "For $count7 = 1 To 99"},
      {"KeySend(\"\",\"\",\"\",\"x\",  5)", "Key Press x, 5 times", "KeySend(\"\",\"\",\"\",\"x\", 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LineToDescription(c.line), c.description);
    EXPECT_EQ(DescriptionToLine(c.description), c.savedAs);
  }
}

TEST(Action, LinesThatAreNoActionHaveNoDescription) {
  const char* lines[] = {
      "",
      "If $a Then",
      "MsgBox(0, \"x\", \"y\")",
      "mouseclick(\"left\", 1)",
      "MouseDown(\"middle\")",
      "MouseUp(\"\")",
      "For $i = 1 To 10",
      "comment: lower case",
      " MouseClick(\"left\", 1)",
      "$x = 1",
      "EndFunc",
      "Tag $lower",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(LineToDescription(line), "");
  }
}

TEST(Action, DescriptionsOfNoKindGiveNoLine) {
  const char* descriptions[] = {"", "mouse left click", "Key press A", "Comment", " TAG x",
                                "End loop", "Mouse Middle Click", "Key Press"};
  for (const char* description : descriptions) {
    SCOPED_TRACE(description);
    EXPECT_EQ(DescriptionToLine(description), "");
  }
}

// Every prefix alone, cut short or followed by stray delimiters: no conversion reads outside
// its text, and each gives some line or description.
TEST(Action, ShortAndMalformedTextsAreConvertedWithinBounds) {
  const std::vector<std::string> prefixes = {
      "Mouse Left Click", "Mouse Right Click", "Mouse Double Click", "Mouse Left Down",
      "Mouse move to", "Key Press ", "Key Up ", "Key Down ", "Wait", "Input text", "TAG",
      "Switch to TAG", "Start loop", "End loop block", "Comment:", "MouseClick(",
      "MouseDoubleClick(", "MouseDown(", "MouseUp(", "MouseMove(", "KeySend(", "KeyUp(",
      "KeyDown(", "WAIT(", "Send(", "TAG $", "GOTO $", "For $count", "Next"};
  const std::vector<std::string> tails = {"", ",", ",,", "\"", "\"\"", "(", ")", "=", " ",
                                          "times", " times", ", times", ",, times", ", loop ",
                                          "milliseconds", "\"x", "x\"", ",\",", "1"};
  for (const std::string& prefix : prefixes) {
    for (const std::string& tail : tails) {
      const std::string text = prefix + tail;
      SCOPED_TRACE(text);
      // Every byte the results hold came from the text or the templates: nothing beyond.
      const std::string line = DescriptionToLine(text);
      const std::string description = LineToDescription(text);
      EXPECT_LT(line.size(), text.size() + 40);
      EXPECT_LT(description.size(), text.size() + 40);
      // Cut one character at a time, the text still converts.
      for (size_t length = 0; length < text.size(); ++length) {
        DescriptionToLine(text.substr(0, length));
        LineToDescription(text.substr(0, length));
      }
    }
  }
  // Some exact results for texts the editor never writes.
  EXPECT_EQ(DescriptionToLine("Mouse move to 10"), "MouseMove(10, )");
  EXPECT_EQ(DescriptionToLine("Start loop3"), "For $count3 = 1 To ");
  EXPECT_EQ(DescriptionToLine("Mouse Left Clicktimes"), "MouseClick(\"left\", )");
  EXPECT_EQ(LineToDescription("MouseMove(10)"), "Mouse move to 10, ");
  EXPECT_EQ(LineToDescription("KeySend("), "Key Press ,  times");
  EXPECT_EQ(LineToDescription("Send(\"unclosed"), "Input text ");
}

}  // namespace
}  // namespace tavrix
