// CONTROLCOMMAND over a simulated desktop: each command's value and error value, which kinds of
// control a command accepts, and what it does to the control and its parent.

#include <gtest/gtest.h>

#include "control_desktop.h"

namespace tavrix {
namespace {

// Message number a parent receives for a control's notification. Its wParam packs the notification
// code in the high 16 bits and the control id in the low, so 0x1006B is code 1 from control 107
// (0x6B).
constexpr uint32_t kCommand = 0x111;

// One ControlCommand call on a control of the "Order" window, with the $r and @error it must
// leave.
struct Case {
  const char* control;
  const char* command;
  const char* option;
  const char* result;
  int32_t errorCode;
};

// Builds, for example, $r = ControlCommand("Order", "", "ListBox1", "FINDSTRING", "ban"), always
// passing the option as a quoted string.
ScriptOutcome RunCommand(ControlDesktop& desktop, const Case& c) {
  const std::string line = std::string("$r = ControlCommand(\"Order\", \"\", \"") + c.control +
                           "\", \"" + c.command + "\", \"" + c.option + "\")";
  return RunScript({line}, desktop.Setting());
}

// Builds a fresh desktop for each case and lets prepare adjust it before running, so no case sees
// another's changes.
void ExpectCases(void (*prepare)(ControlDesktop&), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ControlDesktop desktop;
    prepare(desktop);
    const ScriptOutcome outcome = RunCommand(desktop, c);
    const std::string label = std::string(c.control) + " " + c.command + " " + c.option;
    EXPECT_TRUE(outcome.reports.empty()) << label;
    EXPECT_EQ(outcome.result, c.result) << label;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << label;
  }
}

// Leaves the default desktop unchanged.
void Plain(ControlDesktop&) {}

TEST(ControlCommand, ListAndComboSearches) {
  // Indexes are zero-based: "ban" is entry 1, and a miss gives -1 with @error 1. Failing commands
  // give "1" with @error 1, while the edit control answers ADDSTRING and GETCURRENTSELECTION with
  // "1" and no error.
  ExpectCases(Plain, {
      // The first entry that starts with the text, in any letter case.
      {"ListBox1", "FINDSTRING", "ban", "1", 0},
      {"ListBox1", "findString", "APP", "0", 0},
      {"ListBox1", "FINDSTRING", "zz", "-1", 1},
      {"ComboBox1", "FINDSTRING", "bl", "2", 0},
      // A control that is no list by its name.
      {"Button1", "FINDSTRING", "OK", "1", 1},
      {"ListBox1", "GETCURRENTSELECTION", "", "1", 1},
      {"ListBox1", "FROBNICATE", "", "1", 1},
      {"Edit1", "ADDSTRING", "x", "1", 0},
      {"Edit1", "GETCURRENTSELECTION", "", "1", 0},
  });
}

TEST(ControlCommand, AddingAndDeletingTheOnlyEntryIsNoFailure) {
  ControlDesktop desktop;
  // A second list box with no entries, found as ListBox2 because it is the form's second control
  // of that class.
  const WindowId empty = desktop.Child(desktop.form, "ListBox", "");
  desktop.controls.controls[empty].id = 111;
  ScriptOutcome outcome = RunScript(
      {"$r = ControlCommand(\"Order\", \"\", \"ListBox2\", \"ADDSTRING\", \"Only\") & @error",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ListBox2\", \"DELSTRING\", 0) & @error",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ListBox2\", \"DELSTRING\", 0) & @error",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ComboBox1\", \"DELSTRING\", 1) & @error"},
      desktop.Setting());
  // Each call is followed by its @error. ADDSTRING gives "10", the first DELSTRING removes the
  // only entry ("10"), and the second finds nothing to delete ("11"). Deleting ComboBox1's entry 1
  // gives "10", leaving Red and Blue.
  EXPECT_EQ(outcome.result, "10101110");
  EXPECT_TRUE(desktop.controls.controls[empty].entries.empty());
  EXPECT_EQ(desktop.controls.controls[desktop.combo].entries,
            (std::vector<std::string>{"Red", "Blue"}));
}

TEST(ControlCommand, SelectionsNotifyTheParent) {
  ControlDesktop desktop;
  ScriptOutcome outcome = RunScript(
      {"$r = ControlCommand(\"Order\", \"\", \"ComboBox1\", \"SETCURRENTSELECTION\", 2)",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ComboBox1\", \"GETCURRENTSELECTION\", \"\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ListBox1\", \"SELECTSTRING\", \"ch\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ListBox1\", \"GETCURRENTSELECTION\", \"\")"},
      desktop.Setting());
  // SETCURRENTSELECTION 2 picks Blue, the third entry. SELECTSTRING "ch" picks Cherry, the first
  // entry starting with those letters, and each GETCURRENTSELECTION returns the chosen text.
  EXPECT_EQ(outcome.result, "1Blue1Cherry");
  EXPECT_EQ(outcome.errorCode, 0);
  const auto message = ControlDesktop::Message;
  const WindowId form = desktop.form;
  const auto combo = static_cast<intptr_t>(desktop.combo);
  const auto list = static_cast<intptr_t>(desktop.list);
  // Combo box 107: changed (1), accepted (9); list box 106: changed (1), double-click (2).
  EXPECT_EQ(desktop.TakeMessages(), message(false, kCommand, form, 0x1006B, combo) + " " +
                                        message(false, kCommand, form, 0x9006B, combo) + " " +
                                        message(false, kCommand, form, 0x1006A, list) + " " +
                                        message(false, kCommand, form, 0x2006A, list));

  // A selection the box refuses tells the parent nothing.
  outcome = RunScript(
      {"$r = ControlCommand(\"Order\", \"\", \"ListBox1\", \"SETCURRENTSELECTION\", 9) & @error",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ComboBox1\", \"SELECTSTRING\", \"x\") & @error"},
      desktop.Setting());
  EXPECT_EQ(outcome.result, "1111");
  EXPECT_EQ(desktop.TakeMessages(), "");
}

TEST(ControlCommand, TabsDropDownsAndState) {
  ExpectCases(Plain, {
      {"SysTabControl321", "CURRENTTAB", "", "2", 0},
      {"ComboBox1", "CURRENTTAB", "", "1", 1},  // a box without tabs has none selected
      {"Edit1", "ISVISIBLE", "", "1", 0},
      {"Edit1", "ISENABLED", "", "1", 0},
      {"Button3", "ISCHECKED", "", "0", 0},
  });

  ControlDesktop desktop;
  desktop.windows[desktop.edit2].visible = false;
  desktop.windows[desktop.edit2].enabled = false;
  ScriptOutcome outcome = RunScript(
      {"$r = ControlCommand(\"Order\", \"\", \"Edit2\", \"ISVISIBLE\", \"\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"Edit2\", \"ISENABLED\", \"\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"ComboBox1\", \"SHOWDROPDOWN\", \"\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"SysTabControl321\", \"TABRIGHT\", \"\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"SysTabControl321\", \"TABLEFT\", \"\")"},
      desktop.Setting());
  // Hidden and disabled Edit2 gives 0 for both checks; the next three commands succeed.
  EXPECT_EQ(outcome.result, "00111");
  EXPECT_TRUE(desktop.controls.controls[desktop.combo].dropDownShown);
  const auto message = ControlDesktop::Message;
  const WindowId tab = desktop.tab;
  EXPECT_EQ(desktop.TakeMessages(),
            message(true, 0x100, tab, 39, 1) + " " + message(true, 0x101, tab, 39, 0xC0000001) +
                " " + message(true, 0x100, tab, 37, 1) + " " +
                message(true, 0x101, tab, 37, 0xC0000001));
}

// CHECK clicks only when the box is unchecked and UNCHECK only when it is checked; both return 1.
// One desktop serves all four cases: checkState is reset before each run, and TakeMessages empties
// the record between them. The middle (60, 12) packs to 0xC003C.
TEST(ControlCommand, CheckAndUncheckClickOnlyWhenNeeded) {
  ControlDesktop desktop;
  const auto message = ControlDesktop::Message;
  // The check box is 120 by 24: its middle is (60, 12).
  const std::string click = message(true, 0x201, desktop.checkBox, 1, 0xC003C) + " " +
                            message(true, 0x202, desktop.checkBox, 0, 0xC003C);
  const struct {
    int32_t state;
    const char* command;
    bool clicks;
  } cases[] = {{0, "CHECK", true}, {1, "CHECK", false}, {1, "UNCHECK", true}, {0, "UNCHECK", false}};
  for (const auto& c : cases) {
    desktop.controls.controls[desktop.checkBox].checkState = c.state;
    ScriptOutcome outcome = RunScript(
        {std::string("$r = ControlCommand(\"Order\", \"\", \"Button3\", \"") + c.command +
         "\", \"\")"},
        desktop.Setting());
    EXPECT_EQ(outcome.result, "1") << c.command << c.state;
    EXPECT_EQ(desktop.TakeMessages(), c.clicks ? click : "") << c.command << c.state;
  }
  // A click leaves the form active.
  EXPECT_EQ(desktop.windows.active, desktop.form);
}

void WithEditText(ControlDesktop& desktop) {
  // Three lines joined by CR LF: "first\r\n" takes indexes 0 to 6, and "second line" starts at 7.
  desktop.windows[desktop.edit1].text = "first\r\nsecond line\r\nthird";
  // "cond" selected: from index 9 to 13.
  desktop.controls.controls[desktop.edit1].selectionStart = 9;
  desktop.controls.controls[desktop.edit1].selectionEnd = 13;
}

TEST(ControlCommand, EditControls) {
  ExpectCases(WithEditText, {
      {"Edit1", "GETLINECOUNT", "", "3", 0},
      {"Edit1", "GETCURRENTLINE", "", "2", 0},
      {"Edit1", "GETCURRENTCOL", "", "3", 0},
      {"Edit1", "GETSELECTED", "", "cond", 0},
      {"Edit1", "GETLINE", "2", "second line", 0},
      {"Edit1", "GETLINE", "3", "third", 0},
      {"Edit1", "GETLINE", "4", "1", 1},
      {"Edit1", "GETLINE", "0", "1", 1},
      {"Edit2", "GETSELECTED", "", "1", 1},  // no text, no selection
      {"Edit2", "GETCURRENTCOL", "", "1", 0},
  });

  ControlDesktop desktop;
  WithEditText(desktop);
  // EDITPASTE replaces the selected "cond" with "X", turning "second line" into "seX line". With
  // nothing selected afterwards, GETSELECTED gives "1" with @error 1, hence "111".
  ScriptOutcome outcome = RunScript(
      {"$r = ControlCommand(\"Order\", \"\", \"Edit1\", \"EDITPASTE\", \"X\")",
       "$r = $r & ControlCommand(\"Order\", \"\", \"Edit1\", \"GETSELECTED\", \"\") & @error"},
      desktop.Setting());
  EXPECT_EQ(outcome.result, "111");
  EXPECT_EQ(desktop.windows[desktop.edit1].text, "first\r\nseX line\r\nthird");
}

}  // namespace
}  // namespace tavrix
