#include "recorder/action_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hook/hook_messages.h"

namespace tavrix {
namespace {

using Steps = std::vector<std::string>;

constexpr uint32_t kPress = kHookKeyMark;
constexpr uint32_t kRelease = kHookKeyMark | kHookKeyReleased;
// Key parameters carry the library's own elapsed time, which the recorder must not use.
constexpr uint32_t kLibraryTime = 0x1234;

// A recorder started at tick 1000 with the clock in the test's hands.
class ActionRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { recorder_.Start(now_, false); }
  void After(uint32_t milliseconds) { now_ += milliseconds; }
  void Move(int32_t x, int32_t y) {
    recorder_.OnMouse(mouse_message::kMove, PackHookPosition(x, y), now_);
  }
  void Button(uint32_t message) { recorder_.OnMouse(message, kLibraryTime, now_); }
  void Key(uint32_t virtualKey, uint32_t kind) {
    recorder_.OnKey(virtualKey, kind | kLibraryTime, now_);
  }
  const Steps& Recorded() const { return recorder_.recorded(); }

  ActionRecorder recorder_;
  uint32_t now_ = 1000;
};

TEST_F(ActionRecorderTest, FastSweepKeepsWhereItStopped) {
  for (int step = 0; step < 20; ++step) {
    Move(100 + step, 200 + 2 * step);
    After(10);
  }
  After(40);  // 50 ms after the last move: a new position, no wait
  Move(300, 400);
  EXPECT_EQ(Recorded(), (Steps{"Mouse move to 119, 238", "Mouse move to 300, 400"}));
}

TEST_F(ActionRecorderTest, PausesBetweenMovesOverASecondBecomeWaits) {
  Move(10, 10);
  After(1500);
  Move(20, 20);
  After(500);
  Move(30, 30);
  After(1000);  // exactly a second: not more than one
  Move(40, 40);
  EXPECT_EQ(Recorded(), (Steps{"Mouse move to 10, 10", "Wait 1500 milliseconds",
                               "Mouse move to 20, 20", "Mouse move to 30, 30",
                               "Mouse move to 40, 40"}));
}

TEST_F(ActionRecorderTest, NoWaitBeforeTheFirstEventOrBeforeAMoveAfterOtherActions) {
  After(9000);
  Button(mouse_message::kLeftDown);
  After(50);
  Button(mouse_message::kLeftUp);
  After(3000);
  Move(5, 6);
  EXPECT_EQ(Recorded(), (Steps{"Mouse Left Down", "Mouse Left Up", "Mouse move to 5, 6"}));
}

TEST_F(ActionRecorderTest, ButtonsInClientAndNonClientFormWithTheirPauses) {
  struct Case {
    uint32_t message;
    const char* description;
  };
  const Case cases[] = {
      {0x0201, "Mouse Left Down"},    {0x0202, "Mouse Left Up"},
      {0x0203, "Mouse Double Click"}, {0x0204, "Mouse Right Down"},
      {0x0205, "Mouse Right Up"},     {0x00A1, "Mouse Left Down"},
      {0x00A2, "Mouse Left Up"},      {0x00A3, "Mouse Double Click"},
      {0x00A4, "Mouse Right Down"},   {0x00A5, "Mouse Right Up"},
  };
  Move(1, 1);
  Steps expected = {"Mouse move to 1, 1"};
  for (const Case& button : cases) {
    After(250);
    Button(button.message);
    expected.push_back("Wait 250 milliseconds");
    expected.push_back(button.description);
    After(100);  // not more than 100 ms: no wait
    Button(button.message);
    expected.push_back(button.description);
  }
  // The right double click, the middle button and the wheel are no actions, but they still
  // end the pause that the next event measures.
  for (uint32_t other : {0x0206u, 0x0207u, 0x0208u, 0x020Au, 0x00A6u}) {
    After(500);
    Button(other);
  }
  After(20);
  Button(mouse_message::kLeftDown);
  expected.push_back("Mouse Left Down");
  EXPECT_EQ(Recorded(), expected);
}

TEST_F(ActionRecorderTest, KeysKeepTheirOrderAndAReleaseWithoutPressIsAKeyPress) {
  Key(0x10, kRelease);  // Shift held since before the start
  After(30);
  Key(0x11, kPress);
  After(30);
  Key('A', kPress);
  After(300);
  Key(0x11, kRelease);
  After(30);
  Key('A', kRelease);
  After(30);
  Key('A', kRelease);  // its press is no longer held
  After(30);
  Key('B', 0x02000000);  // neither a press nor a release
  EXPECT_EQ(Recorded(), (Steps{"Key Press <Shift>", "Key Down <Ctrl>", "Key Down A",
                               "Wait 300 milliseconds", "Key Up <Ctrl>", "Key Up A",
                               "Key Press A"}));
}

TEST_F(ActionRecorderTest, MouseOnlyRecordsNoKeys) {
  recorder_.Start(now_, true);
  Key('A', kPress);
  After(20);
  Move(7, 8);
  After(20);
  Key('A', kRelease);
  After(500);
  Button(mouse_message::kRightDown);
  EXPECT_EQ(Recorded(), (Steps{"Mouse move to 7, 8", "Wait 520 milliseconds", "Mouse Right Down"}));
}

TEST_F(ActionRecorderTest, PositionsLeftOfOrAboveTheMainScreenKeepTheirSign) {
  Move(-1280, -24);
  EXPECT_EQ(Recorded(), (Steps{"Mouse move to -1280, -24"}));
}

TEST_F(ActionRecorderTest, StartingAgainClearsWhatWasRecordedAndTheHeldKeys) {
  Key('C', kPress);
  After(10);
  recorder_.Start(now_, false);
  EXPECT_TRUE(Recorded().empty());
  After(10);
  Key('C', kRelease);
  EXPECT_EQ(Recorded(), (Steps{"Key Press C"}));
}

}  // namespace
}  // namespace tavrix
