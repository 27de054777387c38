// Finding a control by class name and instance number or by caption, the name a focused
// control goes by, and the input threads joined around control operations.

#include <gtest/gtest.h>

#include "builtins/control_find.h"
#include "control_desktop.h"

namespace tavrix {
namespace {

TEST(FindControl, ClassAndInstanceFirstThenTheExactCaption) {
  ControlDesktop desktop;
  // A label whose caption reads like a class name and instance, and one captioned "Edit".
  const WindowId labelButton1 = desktop.Child(desktop.form, "Static", "Button1");
  const WindowId labelEdit = desktop.Child(desktop.form, "Static", "Edit");
  const struct {
    const char* name;
    WindowId expected;
  } cases[] = {
      {"", desktop.form},
      {"Edit1", desktop.edit1},
      {"Edit2", desktop.edit2},
      {"Edit3", 0},
      {"edit1", 0},  // class names keep their letter case
      {"Edit", labelEdit},  // no instance number: only a caption can match
      {"Button1", desktop.group},  // the class wins over a caption that reads the same
      {"Button2", desktop.okButton},  // descendants of descendants count, in order
      {"Button3", desktop.checkBox},
      {"OK", desktop.okButton},
      {"ok", 0},  // captions keep their letter case
      {"Remember", 0},  // the whole caption, not its start
      {"Static1", labelButton1},
      {"Static2", labelEdit},
      {"ListBox1", desktop.list},
      {"ListBox01", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindControlIn(desktop.windows, desktop.form, c.name), c.expected) << c.name;
  }
}

TEST(FindControl, EachClassCountsItsOwnInstances) {
  ControlDesktop desktop;
  // ComboBox begins the name ComboBoxEx32: its instances must not shift the other's numbers.
  const WindowId extended = desktop.Child(desktop.form, "ComboBoxEx32", "");
  EXPECT_EQ(FindControlIn(desktop.windows, desktop.form, "ComboBoxEx321"), extended);
  EXPECT_EQ(FindControlIn(desktop.windows, desktop.form, "ComboBox1"), desktop.combo);
  EXPECT_EQ(ControlName(desktop.windows, desktop.form, extended), "ComboBoxEx321");
}

TEST(FindControl, NamesAreClassAndInstance) {
  ControlDesktop desktop;
  EXPECT_EQ(ControlName(desktop.windows, desktop.form, desktop.edit2), "Edit2");
  EXPECT_EQ(ControlName(desktop.windows, desktop.form, desktop.checkBox), "Button3");
  EXPECT_EQ(ControlName(desktop.windows, desktop.form, desktop.otherEdit), "");
  EXPECT_EQ(ControlName(desktop.windows, desktop.form, 0), "");
}

TEST(ControlGetFocus, NamesTheFocusedControlOfTheWindow) {
  ControlDesktop desktop;
  desktop.windows.focus = desktop.edit2;
  ScriptOutcome outcome = RunScript({"$r = ControlGetFocus(\"Order\")"}, desktop.Setting());
  EXPECT_EQ(outcome.result, "Edit2");
  EXPECT_EQ(outcome.errorCode, 0);

  // The focus in another window's control, and a window that is not there.
  desktop.windows.focus = desktop.otherEdit;
  outcome = RunScript({"$r = ControlGetFocus(\"Order\", \"\")"}, desktop.Setting());
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(outcome.errorCode, 1);
  outcome = RunScript({"$r = ControlGetFocus(\"Missing\")"}, desktop.Setting());
  EXPECT_EQ(outcome.result, "1");
  EXPECT_EQ(outcome.errorCode, 1);
}

TEST(InputAttachment, JoinsTheWindowsThreadOnlyWhileItAnswers) {
  ControlDesktop desktop;
  {
    InputAttachment attachment(desktop.windows, desktop.form);
    ASSERT_EQ(desktop.windows.attachments.size(), 1u);
    EXPECT_TRUE(desktop.windows.attachments[0].attach);
    EXPECT_EQ(desktop.windows.attachments[0].toThread, 3u);
  }
  ASSERT_EQ(desktop.windows.attachments.size(), 2u);
  EXPECT_FALSE(desktop.windows.attachments[1].attach);

  desktop.windows.attachments.clear();
  desktop.windows[desktop.form].hung = true;
  { InputAttachment attachment(desktop.windows, desktop.form); }
  EXPECT_TRUE(desktop.windows.attachments.empty());
}

}  // namespace
}  // namespace tavrix
