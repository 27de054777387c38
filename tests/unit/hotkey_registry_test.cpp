#include "app/hotkey_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "list_of_rows.h"
#include "platform/us_keyboard_layout.h"
#include "system_hotkey_table.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::SystemHotkeyTable;

constexpr uint32_t kCtrl = 2;
constexpr uint32_t kShift = 4;
constexpr uint32_t kAlt = 1;

class HotkeyRegistryTest : public ::testing::Test {
 protected:
  SystemHotkeyTable system_;
  UsKeyboardLayout layout_;
  HotkeyRegistry registry_{system_, layout_};
};

TEST(HotkeyKeySpec, IsTheLowerCasedKeySpecification) {
  EXPECT_EQ(HotkeyKeySpec("Ctrl + Shift + Alt + M"), "^+!m");
  EXPECT_EQ(HotkeyKeySpec("Ctrl + <F2>"), "^<f2>");
  EXPECT_EQ(HotkeyKeySpec("<F11>"), "<f11>");
  EXPECT_EQ(HotkeyKeySpec("Q"), "q");
}

TEST_F(HotkeyRegistryTest, RegistersEachKeyWithItsModifiersAndAtom) {
  registry_.AddHotkey("Ctrl + Shift + M");
  registry_.AddHotkey("Alt + <F2>");
  const uint32_t id = registry_.IdOf("Ctrl + Shift + M");
  ASSERT_NE(id, 0u);
  EXPECT_EQ(system_.registered.at(id), (std::pair<uint32_t, int32_t>{kCtrl | kShift, 'M'}));
  EXPECT_EQ(system_.atoms.at("^+m").id, id);
  EXPECT_EQ(system_.registered.at(registry_.IdOf("Alt + <F2>")),
            (std::pair<uint32_t, int32_t>{kAlt, 0x71}));
  // Asking for ids takes no atoms.
  const int atomsBefore = system_.atomsAdded;
  for (int i = 0; i < 100; ++i) registry_.IdOf("Ctrl + Shift + M");
  EXPECT_EQ(system_.atomsAdded, atomsBefore);

  // Texts that name no usable key register nothing and take no atom.
  for (const char* text : {"None", "NONE", "Ctrl + ", "", "<NoSuchKey>"}) registry_.AddHotkey(text);
  EXPECT_EQ(system_.registered.size(), 2u);
  EXPECT_EQ(system_.atoms.size(), 2u);
  EXPECT_EQ(registry_.IdOf("None"), 0u);
}

TEST_F(HotkeyRegistryTest, SharedKeyStaysUntilItsLastRobotLetsGo) {
  registry_.AddHotkey("<F11>");
  registry_.AddHotkey("<F11>");
  const uint32_t id = registry_.IdOf("<F11>");
  registry_.DropHotkey("<F11>");
  EXPECT_TRUE(system_.registered.count(id));
  registry_.DropHotkey("<F11>");
  EXPECT_TRUE(system_.registered.empty());
  EXPECT_TRUE(system_.atoms.empty()) << "the atom goes back with the registration";
  EXPECT_EQ(registry_.IdOf("<F11>"), 0u);
  registry_.DropHotkey("<F11>");  // one drop too many changes nothing
  EXPECT_TRUE(system_.registered.empty());
}

TEST_F(HotkeyRegistryTest, RefusedKeyIsReportedOnceAndKeepsItsCount) {
  system_.heldElsewhere.insert({kCtrl, 'K'});
  registry_.AddHotkey("Ctrl + K");
  registry_.AddHotkey("Ctrl + K");
  EXPECT_EQ(registry_.TakeRefused(), std::vector<std::string>{"Ctrl + K"});
  EXPECT_TRUE(registry_.TakeRefused().empty());
  EXPECT_EQ(registry_.IdOf("Ctrl + K"), 0u);
  EXPECT_TRUE(system_.atoms.empty());

  registry_.Suspend();
  registry_.DropAll();
  registry_.AddHotkey("Ctrl + K");
  EXPECT_TRUE(registry_.TakeRefused().empty()) << "while suspended nothing is registered";
}

TEST_F(HotkeyRegistryTest, SuspendWithdrawsEverythingAndResumeRegistersTheEnabledRobots) {
  testing::TempFolder folder;
  testing::ListOfRows rows;
  for (const auto& [name, startKey, enable] :
       {std::tuple{"One", "Ctrl + 1", 1}, std::tuple{"Two", "Ctrl + 2", 1},
        std::tuple{"Off", "Ctrl + 3", 0}}) {
    Robot robot;
    robot.Name = name;
    robot.StartKey = startKey;
    robot.EndKey = "<F11>";
    robot.Enable = enable;
    ASSERT_TRUE(SaveRobot(robot, folder.Path()));
  }
  RobotStore store(folder.Path(), rows, registry_);
  store.LoadAll();
  EXPECT_EQ(system_.registered.size(), 3u);  // Ctrl+1, Ctrl+2 and the shared F11

  registry_.Suspend();
  EXPECT_TRUE(registry_.suspended());
  EXPECT_TRUE(system_.registered.empty());
  // What the store does while the editor is open waits for Resume.
  store.SetEnabled(store.Robots()[0].id, !store.Robots()[0].robot.Enable);
  EXPECT_TRUE(system_.registered.empty());

  registry_.Resume(store);
  EXPECT_FALSE(registry_.suspended());
  std::set<std::string> expected;
  for (const auto& stored : store.Robots()) {
    if (stored.robot.Enable == 0) continue;
    expected.insert(stored.robot.StartKey);
    expected.insert(stored.robot.EndKey);
  }
  std::set<std::string> registered;
  for (const char* text : {"Ctrl + 1", "Ctrl + 2", "Ctrl + 3", "<F11>"}) {
    if (registry_.IdOf(text) != 0) registered.insert(text);
  }
  EXPECT_EQ(registered, expected);

  // Counts are right after Resume: disabling every robot withdraws every key.
  for (const auto& stored : store.Robots()) store.SetEnabled(stored.id, false);
  EXPECT_TRUE(system_.registered.empty());
  EXPECT_TRUE(system_.atoms.empty());
}

TEST(HotkeyRegistry, LetsGoOfEveryKeyWhenItGoes) {
  SystemHotkeyTable system;
  UsKeyboardLayout layout;
  {
    HotkeyRegistry registry(system, layout);
    registry.AddHotkey("Ctrl + Shift + Alt + M");
    registry.AddHotkey("<F10>");
    EXPECT_EQ(system.registered.size(), 2u);
  }
  EXPECT_TRUE(system.registered.empty());
  EXPECT_TRUE(system.atoms.empty());
}

}  // namespace
}  // namespace tavrix
