// KeySender over the sim keyboard: whole key strings and the exact events they send, on the
// United States and German layouts, with and without a target window.

#include <gtest/gtest.h>

#include <string>

#include "key_events.h"
#include "keyboard/key_sender.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/sim/sim_keyboard.h"

namespace tavrix {
namespace {

struct SenderSetting {
  SimClock clock;
  SimKeyboard keyboard;
  KeySender sender;
  explicit SenderSetting(SimLayout layout = SimLayout::UnitedStates)
      : keyboard(clock, layout), sender(keyboard, clock) {}

  std::string Send(const std::string& text, WindowId target = 0) {
    keyboard.events.clear();
    sender.SendKeys(text, target);
    return DescribeKeyEvents(keyboard.events);
  }
};

struct SequenceCase {
  const char* text;
  const char* events;
};

TEST(KeySender, KeyStringsOnTheUnitedStatesLayout) {
  const SequenceCase cases[] = {
      {"^a", "d17 dA uA u17"},
      {"^ab", "d17 dA uA u17 dB uB"},
      {"A", "d16 dA uA u16"},
      {"+a!b", "d16 dA uA u16 d18 dB uB u18"},
      {"#r", "d91* dR uR u91*"},
      // Down Win, Shift, Ctrl, Alt; up the other way round.
      {"^+!#x", "d91* d16 d17 d18 dX uX u18 u17 u16 u91*"},
      {"{CTRLDOWN}ab{CTRLUP}", "d17 dA uA dB uB u17"},
      {"{CTRLDOWN}^a{CTRLUP}", "d17 dA uA u17"},
      {"{SHIFTDOWN}{SHIFTDOWN}a{SHIFTUP}{SHIFTUP}", "d16 dA uA u16"},
      {"{ALTDOWN}a{ALTUP}", "d18 dA uA u18"},
      {"{ALT}", "d18 u18"},
      {"{ALTDOWN}{ALT}{ALTUP}", "d18 u18"},
      {"{ENTER 3}", "d13 u13 d13 u13 d13 u13"},
      {"{enter 0}", "d13 u13"},
      {"{ENTER x}", "d13 u13"},
      {"{ENTER -2}", "d13 u13"},
      {"{LEFT 2}", "d37* u37* d37* u37*"},
      {"{NUMPADENTER}", "d13* u13*"},
      {"{NUMPADENTER 3}", "d13* u13*"},
      {"{a 3}", "dA uA dA uA dA uA"},
      {"{ab}", "dA uA"},
      {"{F1 down}", "d112"},
      {"{F1 up}", "u112"},
      {"{a down}{a up}", "dA uA"},
      {"{!}{+}{^}{#}{{}", "d16 d1 u1 u16 d16 d187 u187 u16 d16 d6 u6 u16 d16 d3 u3 u16 d16 d219 u219 u16"},
      {"{ASC 065}", "d18 d96 u96 d102 u102 d101 u101 u18"},
      // Only digits reach the numpad: "a" + 48 would be ScrollLock.
      {"{ASC a5}", "d18 d101 u101 u18"},
      {"{ALTDOWN}{ASC 65}{ALTUP}", "d18 d102 u102 d101 u101 u18"},
      {"\xE4", "d18 d97 u97 d99 u99 d98 u98 u18"},  // a with diaeresis: Alt+132
      {"\x80", "d18 d96 u96 d97 u97 d98 u98 d104 u104 u18"},  // the euro sign: Alt+0128
      {"\xC0", "d16 dA uA u16"},                    // A with grave: no dead keys in English
      {"\xC2", "d16 dA uA u16"},
      {"{", "d16 d219 u219 u16"},
      {"{abc", "d16 d219 u219 u16 dA uA dB uB dC uC"},
      {"x{", "dX uX d16 d219 u219 u16"},
      {"}", "d16 d221 u221 u16"},
      {"{}}", "d16 d221 u221 u16"},
      {"{}", ""},
  };
  for (const SequenceCase& c : cases) {
    SenderSetting setting;
    EXPECT_EQ(setting.Send(c.text), c.events) << c.text;
    EXPECT_EQ(setting.sender.ModifierState(), 0u) << c.text;
  }
}

TEST(KeySender, AccentsComposeFromDeadKeysOnTheGermanLayout) {
  const SequenceCase cases[] = {
      {"\xC0", "d16 d221 u221 u16 d16 dA uA u16"},  // grave (Shift+acute key), then A
      {"\xC2", "d220 u220 d16 dA uA u16"},          // circumflex, then A
      {"\xFD", "d221 u221 dY uY"},                  // acute, then y
      {"\xC3", "d16 dA uA u16"},                    // German tilde is no dead key
      {"\xCB", "d16 dE uE u16"},                    // no diaeresis dead key
      {"\xE4", "d222 u222"},                        // the layout has a key for it
      {"@", "d17 d18 dQ uQ u18 u17"},               // AltGr
  };
  for (const SequenceCase& c : cases) {
    SenderSetting setting(SimLayout::German);
    EXPECT_EQ(setting.Send(c.text), c.events) << c.text;
  }
}

TEST(KeySender, EventsCarryTheLayoutsScanCodesAndTheExtendedFlag) {
  SenderSetting us;
  us.Send("^a{RWIN}");
  ASSERT_EQ(us.keyboard.events.size(), 6u);
  EXPECT_EQ(us.keyboard.events[0].key.scanCode, 0x1D);
  EXPECT_EQ(us.keyboard.events[1].key.scanCode, 0x1E);
  EXPECT_FALSE(us.keyboard.events[1].key.extended);
  EXPECT_EQ(us.keyboard.events[4].key.scanCode, 0x5C);
  EXPECT_TRUE(us.keyboard.events[4].key.extended);

  SenderSetting german(SimLayout::German);
  german.Send("z");
  ASSERT_EQ(german.keyboard.events.size(), 2u);
  EXPECT_EQ(german.keyboard.events[0].key.scanCode, 0x15);
}

TEST(KeySender, CapsLockIsSwitchedOffForTheSendAndRestored) {
  struct CapsCase {
    bool capsLockMode;
    bool capsLockOn;
    const char* text;
    const char* events;
    bool onAfterwards;
  };
  const CapsCase cases[] = {
      {true, true, "abc", "d20 u20 dA uA dB uB dC uC d20 u20", true},
      {true, false, "abc", "dA uA dB uB dC uC", false},
      {false, true, "abc", "dA uA dB uB dC uC", true},
      {false, true, "{CAPSLOCK on}", "", true},
      // What the key string does to CapsLock itself is kept, not undone by the restore.
      {true, true, "{CAPSLOCK on}", "d20 u20 d20 u20", true},
      {true, false, "{CAPSLOCK on}", "d20 u20", true},
      {true, true, "{CAPSLOCK off}", "d20 u20", false},
      {true, false, "{CAPSLOCK}", "d20 u20", true},
  };
  for (const CapsCase& c : cases) {
    SenderSetting setting;
    KeySendSettings settings;
    settings.capsLockMode = c.capsLockMode;
    setting.sender.SetSettings(settings);
    setting.keyboard.toggled[20] = c.capsLockOn;
    EXPECT_EQ(setting.Send(c.text), c.events) << c.text;
    EXPECT_EQ(setting.keyboard.toggled[20], c.onAfterwards) << c.text;
  }
}

TEST(KeySender, DelaysFollowTheSettings) {
  SenderSetting defaults;
  defaults.sender.SendKeys("aB", 0);
  EXPECT_EQ(DescribeKeyEvents(defaults.keyboard.events, true),
            "dA@0 uA@1 d16@6 dB@7 uB@8 u16@13");
  EXPECT_EQ(defaults.clock.now, 18u);

  SenderSetting slow;
  slow.sender.SetSettings({20, 3, true, false});
  slow.sender.SendKeys("ab", 0);
  EXPECT_EQ(DescribeKeyEvents(slow.keyboard.events, true), "dA@0 uA@3 dB@23 uB@26");

  SenderSetting none;
  none.sender.SetSettings({-1, -1, true, false});
  none.sender.SendKeys("aB{ENTER 2}", 0);
  EXPECT_EQ(none.clock.now, 0u);
}

TEST(KeySender, ModifiersTheUserHoldsAreLetGoOfFirst) {
  SenderSetting setting;
  setting.keyboard.down[17] = true;
  setting.keyboard.down[16] = true;
  EXPECT_EQ(setting.Send("a"), "u17 u16 dA uA");
  // A modifier the sender holds itself stays down.
  EXPECT_EQ(setting.Send("{CTRLDOWN}a"), "d17 dA uA");
}

TEST(KeySender, TargetsGetPostedKeyMessagesWithInputThreadsJoined) {
  const SequenceCase cases[] = {
      {"!a", "a1000>3000 a3000>2000 a1000>2000 d18 p260:A:201E0001 p261:A:E01E0001 u18 "
             "x1000>2000 x3000>2000 x1000>3000"},
      {"^!a", "a1000>3000 a3000>2000 a1000>2000 d17 d18 p256:A:001E0001 p257:A:C01E0001 u18 "
              "u17 x1000>2000 x3000>2000 x1000>3000"},
      {"{LEFT}", "a1000>3000 a3000>2000 a1000>2000 p256:37:014B0001 p257:37:C14B0001 "
                 "x1000>2000 x3000>2000 x1000>3000"},
      {"{ALT}", "a1000>3000 a3000>2000 a1000>2000 p260:18:20380001 p261:18:E0380001 "
                "x1000>2000 x3000>2000 x1000>3000"},
      // Toggle keys change the system's state: injected.
      {"{NUMLOCK}", "a1000>3000 a3000>2000 a1000>2000 d144 u144 x1000>2000 x3000>2000 x1000>3000"},
      // Alt+numpad is composed by the foreground window: the target's parent comes forward.
      {"{ASC 65}", "a1000>3000 a3000>2000 a1000>2000 f4 d18 p256:102:004D0001 p257:102:C04D0001 "
                   "p256:101:004C0001 p257:101:C04C0001 u18 x1000>2000 x3000>2000 x1000>3000"},
  };
  for (const SequenceCase& c : cases) {
    SenderSetting setting;
    setting.keyboard.windowThreads = {{1, 3000}, {5, 2000}, {4, 2000}};
    setting.keyboard.parents = {{5, 4}};
    EXPECT_EQ(setting.Send(c.text, 5), c.events) << c.text;
  }

  SenderSetting attaching;
  attaching.keyboard.windowThreads = {{1, 3000}};
  attaching.sender.SetSettings({5, 1, true, true});
  EXPECT_EQ(attaching.Send("a"), "a1000>3000 dA uA x1000>3000");
  // The foreground window belongs to this thread: nothing to join.
  attaching.keyboard.windowThreads = {{1, 1000}};
  EXPECT_EQ(attaching.Send("a"), "dA uA");
}

TEST(KeySender, ReleaseHeldKeysLetsGoOfWhatTheRunLeftDown) {
  SenderSetting setting;
  setting.Send("{CTRLDOWN}{SHIFTDOWN}{F1 down}{F2 down}{F2 up}x");
  setting.keyboard.events.clear();
  setting.sender.ReleaseHeldKeys();
  EXPECT_EQ(DescribeKeyEvents(setting.keyboard.events), "u16 u17 u112");
  EXPECT_EQ(setting.sender.ModifierState(), 0u);
  EXPECT_EQ(setting.Send("a"), "dA uA");

  setting.keyboard.events.clear();
  setting.sender.ReleaseHeldKeys();
  EXPECT_TRUE(setting.keyboard.events.empty());
}

}  // namespace
}  // namespace tavrix
