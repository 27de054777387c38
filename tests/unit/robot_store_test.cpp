#include "app/robot_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/column_sort.h"
#include "platform/host_files.h"
#include "list_of_rows.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::ListOfRows;
using testing::TempFolder;

class HotkeyLog final : public RobotHotkeys {
 public:
  void AddHotkey(const std::string& text) override { log.push_back("+" + text); }
  void DropHotkey(const std::string& text) override { log.push_back("-" + text); }
  std::vector<std::string> log;
};

Robot MakeRobot(const std::string& name, const std::string& startKey, int enable) {
  Robot robot;
  robot.Name = name;
  robot.StartKey = startKey;
  robot.EndKey = "<F11>";
  robot.Description = "about " + name;
  robot.Enable = enable;
  robot.RepeatTimes = 1;
  robot.Script = {"MouseClick(\"left\", 1)", "WAIT(100)"};
  return robot;
}

class RobotStoreTest : public ::testing::Test {
 protected:
  std::string ScriptFolder() const { return temp_.File("script"); }
  std::string FileOf(const std::string& name) const {
    return ScriptFolder() + kPathSeparator + name + ".txt";
  }
  void MakeScriptFolder() const { std::filesystem::create_directory(ScriptFolder()); }
  void SaveToFolder(const Robot& robot) const {
    MakeScriptFolder();
    ASSERT_TRUE(SaveRobot(robot, ScriptFolder()));
  }
  void WriteFile(const std::string& fileName, const std::string& bytes) const {
    MakeScriptFolder();
    temp_.Write("script" + std::string(1, kPathSeparator) + fileName, bytes);
  }
  std::string ReadFile(const std::string& name) const {
    return temp_.Read("script" + std::string(1, kPathSeparator) + name + ".txt");
  }
  // The robot files in the folder, by name, in no particular order.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScriptFolder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  RobotId IdInRow(size_t row) const { return view_.rows.at(row).id; }

  TempFolder temp_;
  ListOfRows view_;
  HotkeyLog hotkeys_;
  RobotStore store_{ScriptFolder(), view_, hotkeys_};
};

TEST_F(RobotStoreTest, MissingOrEmptyFolderGivesAnEmptyStore) {
  EXPECT_TRUE(store_.LoadAll().empty());
  EXPECT_TRUE(store_.Robots().empty());
  EXPECT_FALSE(PathExists(ScriptFolder())) << "loading must not create the folder";

  MakeScriptFolder();
  EXPECT_TRUE(store_.LoadAll().empty());
  EXPECT_TRUE(view_.rows.empty());
}

TEST_F(RobotStoreTest, LoadsRobotFilesInListingOrderWithTheirChecksAndHotkeys) {
  SaveToFolder(MakeRobot("Alpha", "Ctrl + A", 1));
  SaveToFolder(MakeRobot("Beta", "Ctrl + B", 0));
  // Enable=2 and LF line ends: an enabled robot is written back in the program's own layout.
  WriteFile("Gamma.txt",
            "[General]\nName=Gamma\nStartKey=Ctrl + G\nEndKey=<F10>\nDescription=d\nEnable=2\n"
            "RepeatOption=1\nRepeatTimes=0\n[Script]\nSend(\"g\")");
  // The stored name loses to the file name.
  WriteFile("Delta.txt",
            "[General]\r\nName=Other\r\nStartKey=Ctrl + D\r\nEndKey=<F11>\r\nDescription=\r\n"
            "Enable=0\r\nRepeatOption=0\r\nRepeatTimes=1\r\n[Script]\r\n");
  // Not robots: a folder named like one, and a file of another kind.
  std::filesystem::create_directory(FileOf("Folder"));
  WriteFile("notes.ini", "x");

  EXPECT_TRUE(store_.LoadAll().empty());

  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(ScriptFolder())) {
    const std::string fileName = entry.path().filename().string();
    if (entry.is_regular_file() && fileName.ends_with(".txt")) {
      listed.push_back(fileName.substr(0, fileName.size() - 4));
    }
  }
  EXPECT_EQ(store_.Names(), listed);
  EXPECT_EQ(view_.Column(1), listed);
  ASSERT_EQ(view_.rows.size(), 4u);
  for (const ListOfRows::Row& row : view_.rows) {
    const bool enabled = row.texts[1] == "Alpha" || row.texts[1] == "Gamma";
    EXPECT_EQ(row.checked, enabled) << row.texts[1];
  }

  EXPECT_EQ(ReadFile("Gamma"),
            "[General]\r\nName=Gamma\r\nStartKey=Ctrl + G\r\nEndKey=<F10>\r\nDescription=d\r\n"
            "Enable=1\r\nRepeatOption=1\r\nRepeatTimes=0\r\n[Script]\r\nSend(\"g\")\r\n");
  EXPECT_NE(ReadFile("Delta").find("Name=Other"), std::string::npos) << "disabled: not rewritten";

  std::vector<std::string> registered = hotkeys_.log;
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(registered,
            (std::vector<std::string>{"+<F10>", "+<F11>", "+Ctrl + A", "+Ctrl + G"}));
}

TEST_F(RobotStoreTest, CheckingAndUncheckingRewriteOnlyEnable) {
  SaveToFolder(MakeRobot("Alpha", "Ctrl + A", 1));
  store_.LoadAll();
  const RobotId alpha = IdInRow(0);
  const std::string enabledBytes = ReadFile("Alpha");
  hotkeys_.log.clear();

  ASSERT_TRUE(store_.SetEnabled(alpha, false));
  std::string disabledBytes = enabledBytes;
  disabledBytes.replace(disabledBytes.find("Enable=1"), 8, "Enable=0");
  EXPECT_EQ(ReadFile("Alpha"), disabledBytes);
  EXPECT_FALSE(view_.rows[0].checked);
  EXPECT_EQ(store_.Robots()[0].robot.Enable, 0);
  EXPECT_EQ(hotkeys_.log, (std::vector<std::string>{"-Ctrl + A", "-<F11>"}));

  ASSERT_TRUE(store_.SetEnabled(alpha, true));
  EXPECT_EQ(ReadFile("Alpha"), enabledBytes);
  EXPECT_TRUE(view_.rows[0].checked);
  EXPECT_EQ(hotkeys_.log,
            (std::vector<std::string>{"-Ctrl + A", "-<F11>", "+Ctrl + A", "+<F11>"}));
}

TEST(RobotListItemState, OnlyACheckImageChangeIsAnEnableChange) {
  struct Case {
    uint32_t newState;
    uint32_t oldState;
    std::optional<bool> change;
  };
  const Case cases[] = {
      {0x2000, 0x1000, true},    // checked
      {0x1000, 0x2000, false},   // unchecked
      {0x2000, 0x0000, true},    // checked as the row appears
      {0x0000, 0x0000, {}},      // no state at all
      {0x2003, 0x2000, {}},      // selected and focused, still checked
      {0x1002, 0x1000, {}},      // selected, still unchecked
      {0x1000, 0x0000, {}},      // the unchecked image is set on a new row
      {0x0002, 0x0000, {}},      // selection alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.newState << " from " << c.oldState);
    EXPECT_EQ(CheckChangeFromItemState(c.newState, c.oldState), c.change);
  }
}

TEST_F(RobotStoreTest, RemovingTheOnlyRobotLeavesAnEmptyFolder) {
  SaveToFolder(MakeRobot("Only", "Ctrl + O", 1));
  store_.LoadAll();
  hotkeys_.log.clear();

  store_.Remove(IdInRow(0));
  EXPECT_TRUE(view_.rows.empty());
  EXPECT_TRUE(store_.Robots().empty());
  EXPECT_TRUE(FilesInFolder().empty());
  EXPECT_EQ(hotkeys_.log, (std::vector<std::string>{"-Ctrl + O", "-<F11>"}));
}

// After a sort, row positions and store positions differ: every command must reach the robot
// named in its row.
TEST_F(RobotStoreTest, CommandsActOnTheRobotInTheRowAfterSorting) {
  for (const char* name : {"Charlie", "Alpha", "Bravo"}) SaveToFolder(MakeRobot(name, "None", 0));
  store_.LoadAll();

  store_.SortByColumn(1);
  EXPECT_EQ(view_.Column(1), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  EXPECT_EQ(view_.sortColumn, 1);
  EXPECT_TRUE(view_.sortAscending);
  store_.SortByColumn(1);
  EXPECT_EQ(view_.Column(1), (std::vector<std::string>{"Charlie", "Bravo", "Alpha"}));
  EXPECT_FALSE(view_.sortAscending);

  // Row 0 is Charlie wherever Charlie sits in the store.
  EXPECT_EQ(store_.NameAt(IdInRow(0)), "Charlie");
  ASSERT_TRUE(store_.SetEnabled(IdInRow(0), true));
  EXPECT_TRUE(view_.rows[0].checked);
  EXPECT_NE(ReadFile("Charlie").find("Enable=1"), std::string::npos);
  EXPECT_NE(ReadFile("Alpha").find("Enable=0"), std::string::npos);

  Robot edited;
  ASSERT_TRUE(store_.BeginEdit(IdInRow(1), edited));
  EXPECT_EQ(edited.Name, "Bravo");
  EXPECT_EQ(store_.Robots()[store_.editingIndex()].robot.Name, "Bravo");
  store_.EndEdit();

  store_.Remove(IdInRow(2));
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"Bravo.txt", "Charlie.txt"}));
  EXPECT_EQ(view_.Column(1), (std::vector<std::string>{"Charlie", "Bravo"}));

  // A new sort column starts ascending again; rows added later go to the end until sorted.
  Robot aardvark = MakeRobot("Aardvark", "Ctrl + Z", 1);
  SaveToFolder(aardvark);
  store_.Append(aardvark);
  EXPECT_EQ(view_.Column(1), (std::vector<std::string>{"Charlie", "Bravo", "Aardvark"}));
  store_.SortByColumn(2);
  EXPECT_TRUE(view_.sortAscending);
  store_.SortByColumn(1);
  EXPECT_EQ(view_.Column(1), (std::vector<std::string>{"Aardvark", "Bravo", "Charlie"}));
}

TEST(ColumnSort, EachColumnSortsByTheRuleItsTextsFollow) {
  struct Case {
    std::vector<std::string> texts;
    ColumnRule rule;
    std::vector<size_t> ascending;
  };
  const Case cases[] = {
      // Whole numbers, an empty text as the smallest, any length.
      {{"10", "9", "", "0010", "123456789012345678901"}, ColumnRule::Numbers, {2, 1, 0, 3, 4}},
      // Dates by year, then month, then day.
      {{"01/02/2026", "31/12/2025", "02/01/2026"}, ColumnRule::Dates, {1, 2, 0}},
      // Anything else as text; a mixed column too.
      {{"b", "a", "c"}, ColumnRule::Text, {1, 0, 2}},
      {{"10", "9", "x", "01/02/2026"}, ColumnRule::Text, {3, 0, 1, 2}},
      // Equal texts keep their order either way.
      {{"same", "other", "same"}, ColumnRule::Text, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front());
    EXPECT_EQ(ChooseColumnRule(c.texts), c.rule);
    EXPECT_EQ(SortedOrder(c.texts, true), c.ascending);
  }
  EXPECT_EQ(SortedOrder({"same", "other", "same"}, false), (std::vector<size_t>{0, 2, 1}));
  EXPECT_EQ(SortedOrder({"1", "3", "2"}, false), (std::vector<size_t>{1, 2, 0}));
}

TEST_F(RobotStoreTest, NameChecks) {
  SaveToFolder(MakeRobot("Robot1", "None", 0));
  SaveToFolder(MakeRobot("Other", "None", 0));
  store_.LoadAll();
  // A robot file that the store does not list (it was put there after the start).
  SaveToFolder(MakeRobot("Late", "None", 0));

  const std::string forbidden =
      "cannot contain any of the following characters:\n \\ / : * ? \" < > |";
  const std::string exists = "Robot name already exists, please choose another one.";
  struct Case {
    std::string name;
    std::string message;
  };
  const std::vector<Case> adding = {
      {"", "Robot name is empty. Please enter robot name."},
      {"a\\b", forbidden}, {"a/b", forbidden}, {"a:b", forbidden}, {"*", forbidden},
      {"why?", forbidden}, {"say \"hi\"", forbidden}, {"<x>", forbidden}, {"a>b", forbidden},
      {"a|b", forbidden},
      {"Robot1", exists}, {"robot1", exists}, {"ROBOT1", exists}, {"Late", exists},
      {"Robot2", ""}, {" spaced . dots. ", ""}, {"Robot1 copy", ""},
  };
  for (const Case& c : adding) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store_.ValidateName(c.name, true), c.message);
  }

  Robot robot;
  ASSERT_TRUE(store_.BeginEdit(IdInRow(store_.Names()[0] == "Robot1" ? 0 : 1), robot));
  ASSERT_EQ(robot.Name, "Robot1");
  const std::vector<Case> editing = {
      {"Robot1", ""}, {"robot1", ""}, {"Renamed", ""},
      {"other", exists}, {"Other", exists}, {"Late", exists},
      {"", "Robot name is empty. Please enter robot name."}, {"a|b", forbidden},
  };
  for (const Case& c : editing) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store_.ValidateName(c.name, false), c.message);
  }
  store_.EndEdit();
  EXPECT_EQ(store_.editingIndex(), -1);
  EXPECT_EQ(store_.ValidateName("robot1", true), exists);
  // Where the file system ignores letter case, as Windows does, so does the check of files
  // the store does not list.
  if (SameFile(FileOf("Late"), FileOf("LATE"))) {
    EXPECT_EQ(store_.ValidateName("late", true), exists);
  }
}

// The editor saves the edited robot, then the store takes it in place of the old one.
TEST_F(RobotStoreTest, RenamingKeepsOneFileForTheRobot) {
  struct Case {
    const char* oldName;
    const char* newName;
  };
  for (const Case& c : {Case{"Old name", "New name"}, Case{"Robot1", "robot1"}}) {
    SCOPED_TRACE(c.newName);
    TempFolder folder;
    ListOfRows view;
    HotkeyLog hotkeys;
    RobotStore store(folder.Path(), view, hotkeys);
    ASSERT_TRUE(SaveRobot(MakeRobot(c.oldName, "Ctrl + R", 1), folder.Path()));
    store.LoadAll();

    Robot robot;
    ASSERT_TRUE(store.BeginEdit(view.rows[0].id, robot));
    robot.Name = c.newName;
    robot.Script.push_back("Next");
    ASSERT_EQ(store.ValidateName(robot.Name, false), "");
    ASSERT_TRUE(SaveRobot(robot, folder.Path()));
    ASSERT_TRUE(store.Replace(view.rows[0].id, robot));
    store.EndEdit();
    EXPECT_EQ(view.rows[0].texts[1], c.newName);

    // One file, whatever the file system makes of letter case, holding the edited robot.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      files.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(files.size(), 1u);
    Robot saved;
    ASSERT_TRUE(LoadRobot(saved, folder.Path() + kPathSeparator + files[0]));
    EXPECT_EQ(saved.Script.back(), "Next");
    EXPECT_EQ(saved.Enable, 1);

    ListOfRows restartedView;
    RobotStore restarted(folder.Path(), restartedView, hotkeys);
    restarted.LoadAll();
    EXPECT_EQ(restarted.Names(), std::vector<std::string>{c.newName});
  }
}

TEST_F(RobotStoreTest, FailedSavesAreReportedAndChangeNothing) {
  SaveToFolder(MakeRobot("Locked", "Ctrl + L", 1));
  // A folder where the save's temporary file must go makes every save of Locked fail.
  std::filesystem::create_directory(FileOf("Locked") + ".tmp");
  const std::string before = ReadFile("Locked");

  // Loading still lists the robot enabled, as its file says, and reports the file.
  EXPECT_EQ(store_.LoadAll(), std::vector<std::string>{FileOf("Locked")});
  ASSERT_EQ(view_.rows.size(), 1u);
  EXPECT_TRUE(view_.rows[0].checked);
  EXPECT_EQ(hotkeys_.log, (std::vector<std::string>{"+Ctrl + L", "+<F11>"}));

  // Unchecking cannot be saved: the row is checked again and the keys stay registered.
  hotkeys_.log.clear();
  view_.rows[0].checked = false;
  EXPECT_FALSE(store_.SetEnabled(IdInRow(0), false));
  EXPECT_TRUE(view_.rows[0].checked);
  EXPECT_EQ(store_.Robots()[0].robot.Enable, 1);
  EXPECT_TRUE(hotkeys_.log.empty());
  EXPECT_EQ(ReadFile("Locked"), before);

  // A robot whose file the editor did not manage to write is neither listed nor replaced.
  EXPECT_EQ(store_.Append(MakeRobot("Never saved", "Ctrl + N", 1)), kNoRobot);
  EXPECT_EQ(view_.rows.size(), 1u);
  EXPECT_FALSE(store_.Replace(IdInRow(0), MakeRobot("Never saved", "Ctrl + N", 1)));
  EXPECT_EQ(view_.rows[0].texts[1], "Locked");
  EXPECT_TRUE(PathExists(FileOf("Locked")));

  // A file removed behind the store's back cannot be enabled.
  SaveToFolder(MakeRobot("Gone", "Ctrl + G", 0));
  const RobotId gone = store_.Append(MakeRobot("Gone", "Ctrl + G", 0));
  ASSERT_NE(gone, kNoRobot);
  ASSERT_TRUE(store_.SetEnabled(gone, false));
  ASSERT_TRUE(RemoveFile(FileOf("Gone")));
  EXPECT_FALSE(store_.SetEnabled(gone, true));
  EXPECT_FALSE(view_.RowOf(gone).checked);
  EXPECT_FALSE(PathExists(FileOf("Gone")));
}

TEST_F(RobotStoreTest, EditingReadsTheFileNotTheCopyInMemory) {
  SaveToFolder(MakeRobot("Fresh", "Ctrl + F", 0));
  store_.LoadAll();
  Robot changed = MakeRobot("Fresh", "Ctrl + Q", 0);
  changed.Script = {"Send(\"changed\")"};
  SaveToFolder(changed);

  Robot robot;
  ASSERT_TRUE(store_.BeginEdit(IdInRow(0), robot));
  EXPECT_EQ(robot.StartKey, "Ctrl + Q");
  EXPECT_EQ(robot.Script, changed.Script);
  EXPECT_EQ(store_.editingIndex(), 0);
  store_.EndEdit();

  ASSERT_TRUE(RemoveFile(FileOf("Fresh")));
  EXPECT_FALSE(store_.BeginEdit(IdInRow(0), robot));
  EXPECT_EQ(store_.editingIndex(), -1);
}

}  // namespace
}  // namespace tavrix
