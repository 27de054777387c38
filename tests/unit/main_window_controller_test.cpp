/*
 * Drives MainWindowController through fakes. WindowLog records what the window is told and asked,
 * what happens to it, and holds thread work for the test to run. ScriptedDialogs lets each test
 * play the robot editor. SystemHotkeyTable shows which keys are registered. The fixture wires a
 * temporary robot folder, RobotStore, HotkeyRegistry and a RobotRunner over a ScriptEngine on sim
 * devices into the controller. Tests write robot files, call Start, then issue commands and
 * hotkeys and check files, registrations, globals and the logs.
 */
#include "app/main_window_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/robot_file.h"
#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "list_of_rows.h"
#include "platform/host_files.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/sim/sim_environment.h"
#include "platform/sim/sim_keyboard.h"
#include "platform/sim/sim_mouse.h"
#include "platform/sim/sim_script_hotkeys.h"
#include "platform/sim/sim_system_info.h"
#include "platform/us_keyboard_layout.h"
#include "system_hotkey_table.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::ListOfRows;
using testing::SystemHotkeyTable;
using testing::TempFolder;

// The main window as the controller sees it: the list, message boxes with scripted answers,
// what happened to the window, and threads that the test runs when it chooses.
class WindowLog final : public MainWindowView {
 public:
  explicit WindowLog(ListOfRows& rows) : rows_(rows) {}

  // selectedRow -1 means no selection. RobotAtRow reads the id at a display position, so sorting
  // changes which robot an index picks, and positions outside the list give kNoRobot.
  RobotId SelectedRobot() const override { return selectedRow < 0 ? kNoRobot : RobotAtRow(selectedRow); }
  RobotId RobotAtRow(int row) const override {
    return row >= 0 && row < static_cast<int>(rows_.rows.size()) ? rows_.rows[row].id : kNoRobot;
  }
  void Tell(const std::string& message) override { told.push_back(message); }
  // Records each question and returns the same scripted answer until the test changes it.
  bool Ask(const std::string& question) override {
    asked.push_back(question);
    return answer;
  }
  void Hide() override { events.push_back("hide"); }
  void Minimise() override { events.push_back("minimise"); }
  void Restore() override { events.push_back("restore"); }
  bool OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return documentOpens;
  }
  // Queued work runs only when the test calls it, so a test can act between a run being accepted
  // and its script executing.
  void StartThread(std::function<void()> work) override { threads.push_back(std::move(work)); }
  void Quit(int exitCode) override { quitCode = exitCode; }

  int selectedRow = -1;
  bool answer = true;
  bool documentOpens = true;
  std::vector<std::string> told;
  std::vector<std::string> asked;
  std::vector<std::string> events;
  std::vector<std::string> opened;
  std::vector<std::function<void()>> threads;
  // Stays -1 until Quit is called, which tests use to see that no quit happened.
  int quitCode = -1;

 private:
  ListOfRows& rows_;
};

// The editor stands in as a function the test gives, called while the editor would be open;
// the other dialogs only note what they were opened for.
class ScriptedDialogs final : public CommandDialogs {
 public:
  // Without an onOpen handler the editor counts as cancelled. Add passes a blank Robot, Edit
  // passes the chosen one, and the handler's return says whether a robot was saved into saved.
  bool AddRobot(bool record, Robot& saved) override {
    openedForRecording = record;
    return onOpen ? onOpen(Robot(), saved) : false;
  }
  bool EditRobot(const Robot& robot, Robot& saved) override {
    return onOpen ? onOpen(robot, saved) : false;
  }
  void ScheduleRobot(const std::string& name) override { opened.push_back("schedule " + name); }
  void CheckForUpdate() override { opened.push_back("update"); }
  void ShareRobot(const std::string& robotPath) override { opened.push_back("share " + robotPath); }
  std::function<bool(const Robot&, Robot&)> onOpen;
  bool openedForRecording = false;
  std::vector<std::string> opened;
};

// Gives RobotRunner a releaser that does nothing when a run ends.
class NoKeyRelease final : public HeldKeyReleaser {
 public:
  void ReleaseHeldKeys() override {}
};

// The program's parts over a script folder: the store, its hotkeys, the engine with its
// runner over the sim host, and the controller.
class MainWindowTest : public ::testing::Test {
 protected:
  // RepeatTimes 1 runs the script once per request. The default script sets the global $ran, which
  // Global reads back.
  void WriteRobot(const std::string& name, const std::string& startKey, const std::string& endKey,
                  int enable, std::vector<std::string> script = {"$ran = \"yes\""}) {
    Robot robot;
    robot.Name = name;
    robot.StartKey = startKey;
    robot.EndKey = endKey;
    robot.Enable = enable;
    robot.RepeatTimes = 1;
    robot.Script = std::move(script);
    ASSERT_TRUE(SaveRobot(robot, folder_.Path()));
  }
  // Selects the row whose column-1 text equals the name, so after a sort the index follows the
  // row's new position.
  void SelectRow(const std::string& name) {
    for (size_t row = 0; row < rows_.rows.size(); ++row) {
      if (rows_.rows[row].texts[1] == name) window_.selectedRow = static_cast<int>(row);
    }
  }
  // "-" marks a global that was never set, as opposed to one holding empty text.
  std::string Global(const std::string& name) {
    Variant* value = variables_.Find(name, ScopeSelector::Global);
    return value ? value->AsText() : "-";
  }

  // Members are built in declaration order, so each part comes after what it takes. The registry
  // follows the hotkey table and layout, the store follows the folder, rows and registry, and the
  // engine follows its sim devices. The runner follows the engine, and the controller is last.
  TempFolder folder_;
  ListOfRows rows_;
  SystemHotkeyTable system_;
  UsKeyboardLayout layout_;
  HotkeyRegistry hotkeys_{system_, layout_};
  RobotStore store_{folder_.Path(), rows_, hotkeys_};

  SimEnvironment environment_;
  SimSystemInfo systemInfo_;
  SimScriptHotkeys scriptHotkeys_;
  SimMessagePump messages_;
  SimClock clock_;
  SimKeyboard keyboard_{clock_};
  SimMouse mouse_{clock_};
  SimReportDisplay reports_;
  ScriptLineStore lines_;
  VariableTable variables_;
  BuiltinSharedState builtinState_;
  ScriptEngine engine_{lines_, variables_,
                       {messages_, clock_, reports_, environment_, systemInfo_, keyboard_, mouse_,
                        scriptHotkeys_, HostRegistry(), HostProcesses(), HostScreenPixels(),
                        HostScriptWindows(), HostWindowSystem(), HostControlSystem()},
                       {StandardBuiltins(), builtinState_}};
  NoKeyRelease keys_;
  RobotRunner runner_{engine_, lines_, keys_};

  WindowLog window_{rows_};
  ScriptedDialogs dialogs_;
  // "/program" is the program folder from which the controller builds the help page path.
  MainWindowController controller_{store_, hotkeys_, runner_, window_, dialogs_, "/program"};
};

// The name after the prefix is lowercased and otherwise kept as is, trailing blanks and quotes
// included. A prefix with nothing after it gives an empty name rather than nullopt.
TEST(RunRequestName, OnlyADashAAndABlankAtTheVeryStart) {
  EXPECT_EQ(RunRequestName("-a MyRobot"), "myrobot");
  EXPECT_EQ(RunRequestName("-A My Robot "), "my robot ");
  EXPECT_EQ(RunRequestName("-a \"quoted\""), "\"quoted\"");
  EXPECT_EQ(RunRequestName("-a "), "");
  EXPECT_EQ(RunRequestName(" -a MyRobot"), std::nullopt);
  EXPECT_EQ(RunRequestName("-aMyRobot"), std::nullopt);
  EXPECT_EQ(RunRequestName(""), std::nullopt);
}

TEST_F(MainWindowTest, CommandsWithoutASelectionSaySo) {
  controller_.Start();
  const std::vector<std::pair<void (MainWindowController::*)(), const char*>> commands = {
      {&MainWindowController::Run, "No robot selected! Please select a robot from list above to run."},
      {&MainWindowController::Schedule,
       "No robot selected! Please select a robot from list above to run."},
      {&MainWindowController::Edit,
       "No robot selected! Please select a robot from list above to edit."},
      {&MainWindowController::Remove,
       "No robot selected! Please select a robot from list above to delete."},
      {&MainWindowController::Share, "Please select a robot from list above to share!"},
  };
  // told is cleared before each command, so each must give exactly its one message.
  for (const auto& [command, message] : commands) {
    window_.told.clear();
    (controller_.*command)();
    EXPECT_EQ(window_.told, std::vector<std::string>{message});
  }
  EXPECT_TRUE(window_.events.empty());
  EXPECT_TRUE(window_.asked.empty());
}

TEST_F(MainWindowTest, ScheduleAndShareOpenTheirDialogsForTheSelectedRobot) {
  WriteRobot("Daily", "", "", 1);
  controller_.Start();
  SelectRow("Daily");
  controller_.Schedule();
  controller_.Share();
  controller_.LiveUpdate();
  EXPECT_EQ(dialogs_.opened, (std::vector<std::string>{"schedule Daily",
                                                       "share " + store_.PathOf("Daily"),
                                                       "update"}));
  EXPECT_TRUE(window_.told.empty());
}

TEST_F(MainWindowTest, StartKeysRunOneRobotAtATimeAndAnyEndKeyStopsIt) {
  WriteRobot("First", "Ctrl + 1", "<F11>", 1, {"$ran = \"First\""});
  WriteRobot("Second", "Ctrl + 2", "<F11>", 1, {"$ran = \"Second\""});
  WriteRobot("Off", "Ctrl + 3", "<F10>", 0, {"$ran = \"Off\""});
  controller_.Start();
  EXPECT_TRUE(window_.told.empty());
  EXPECT_EQ(hotkeys_.IdOf("Ctrl + 3"), 0u) << "a disabled robot's keys are not registered";

  // Second's start key is accepted and queued as a thread that has not yet run.
  controller_.OnHotkey(hotkeys_.IdOf("Ctrl + 2"));
  controller_.OnHotkey(hotkeys_.IdOf("Ctrl + 1"));  // while Second's run is accepted: ignored
  ASSERT_EQ(window_.threads.size(), 1u);
  controller_.OnHotkey(hotkeys_.IdOf("<F11>"));  // the shared end key stops whatever runs
  EXPECT_TRUE(engine_.StopRequested());
  // Second's queued work runs only now, and finds the stop already requested.
  window_.threads[0]();
  EXPECT_EQ(Global("ran"), "-") << "stopped before its first line";
  EXPECT_FALSE(runner_.Running());

  // With the runner idle again, First's key is accepted and queues a second thread.
  controller_.OnHotkey(hotkeys_.IdOf("Ctrl + 1"));
  ASSERT_EQ(window_.threads.size(), 2u);
  window_.threads[1]();
  EXPECT_EQ(Global("ran"), "First");

  // Unknown ids and the id 0 start nothing.
  controller_.OnHotkey(0);
  controller_.OnHotkey(0xFFFF);
  EXPECT_EQ(window_.threads.size(), 2u);
}

TEST_F(MainWindowTest, AddingSuspendsTheHotkeysWhileTheEditorIsOpen) {
  WriteRobot("First", "Ctrl + 1", "<F11>", 1);
  controller_.Start();
  dialogs_.onOpen = [&](const Robot&, Robot& saved) {
    // Every registration is dropped while the editor is open, so a hotkey id arriving then starts
    // nothing.
    EXPECT_TRUE(system_.registered.empty()) << "no key works while the editor is open";
    controller_.OnHotkey(0xC000);
    EXPECT_TRUE(window_.threads.empty());
    saved.Name = "Added";
    saved.StartKey = "Ctrl + 9";
    saved.EndKey = "<F11>";
    saved.Enable = 1;
    saved.RepeatTimes = 1;
    return SaveRobot(saved, folder_.Path());
  };
  controller_.Record();
  EXPECT_TRUE(dialogs_.openedForRecording);
  // Record leaves exactly a minimise and then a restore in the log.
  EXPECT_EQ(window_.events, (std::vector<std::string>{"minimise", "restore"}));
  EXPECT_EQ(store_.Names(), (std::vector<std::string>{"First", "Added"}));
  EXPECT_NE(hotkeys_.IdOf("Ctrl + 9"), 0u);
  EXPECT_NE(hotkeys_.IdOf("Ctrl + 1"), 0u);
  // Three registrations: Ctrl + 1, Ctrl + 9 and the <F11> end key that both robots share, counted
  // once.
  EXPECT_EQ(system_.registered.size(), 3u);
  // The added robot is enabled, so it shows as a checked second row.
  EXPECT_TRUE(rows_.rows[1].checked);

  // Cancelled, the editor changes nothing.
  dialogs_.onOpen = [](const Robot&, Robot&) { return false; };
  controller_.Add();
  EXPECT_EQ(store_.Names().size(), 2u);
  EXPECT_EQ(system_.registered.size(), 3u);
}

TEST_F(MainWindowTest, EditingHandsTheEditorTheFileAndTakesTheRenamedRobotBack) {
  WriteRobot("Old", "Ctrl + 1", "<F11>", 1);
  controller_.Start();
  SelectRow("Old");
  dialogs_.onOpen = [&](const Robot& robot, Robot& saved) {
    EXPECT_EQ(robot.StartKey, "Ctrl + 1");
    // editingIndex holds the edited robot's position while the editor is open, and -1 outside it.
    EXPECT_EQ(store_.editingIndex(), 0);
    saved = robot;
    saved.Name = "New";
    saved.StartKey = "Ctrl + 2";
    return SaveRobot(saved, folder_.Path());
  };
  controller_.Edit();
  EXPECT_EQ(store_.editingIndex(), -1);
  EXPECT_EQ(store_.Names(), std::vector<std::string>{"New"});
  // Saving under a new name leaves the old file deleted and its start key unregistered.
  EXPECT_FALSE(PathExists(folder_.File("Old.txt")));
  EXPECT_EQ(hotkeys_.IdOf("Ctrl + 1"), 0u);
  EXPECT_NE(hotkeys_.IdOf("Ctrl + 2"), 0u);
  EXPECT_TRUE(window_.told.empty());
}

TEST_F(MainWindowTest, RunsFromTheListAndFromRequestsByNameOrRow) {
  WriteRobot("MyRobot", "Ctrl + 1", "<F11>", 1, {"$ran = $ran & \"x\""});
  controller_.Start();
  SelectRow("MyRobot");
  // Run from the list executes the script without StartThread, since $ran is already set when it
  // returns.
  controller_.Run();
  EXPECT_EQ(Global("ran"), "x");

  // Name requests match regardless of case, so "myrobot" runs MyRobot.
  controller_.RunRequestByName("myrobot");
  EXPECT_EQ(Global("ran"), "xx");
  controller_.RunRequestByName("nobody");
  controller_.RunRequestAtRow(0);
  EXPECT_EQ(Global("ran"), "xxx");
  controller_.RunRequestAtRow(7);
  EXPECT_EQ(Global("ran"), "xxx");
  // Five requests gave three runs but four hides, so one of the unmatched requests still hid the
  // window.
  EXPECT_EQ(window_.events, std::vector<std::string>(4, "hide"));
}

TEST_F(MainWindowTest, RemoveAsksAndDeletesTheRobotInTheSelectedRow) {
  WriteRobot("Keep", "Ctrl + 1", "<F11>", 1);
  WriteRobot("Drop", "Ctrl + 2", "<F10>", 1);
  controller_.Start();
  // Sorting by column 1 reorders the rows, so Remove must act on the robot shown in the selected
  // row.
  store_.SortByColumn(1);
  SelectRow("Drop");
  window_.answer = false;
  // A refused confirmation keeps both robots; both calls put the same question.
  controller_.Remove();
  EXPECT_EQ(store_.Names().size(), 2u);
  window_.answer = true;
  controller_.Remove();
  EXPECT_EQ(window_.asked,
            std::vector<std::string>(2, "Are you sure you want to delete the selected robot?"));
  EXPECT_EQ(store_.Names(), std::vector<std::string>{"Keep"});
  EXPECT_FALSE(PathExists(folder_.File("Drop.txt")));
  EXPECT_EQ(hotkeys_.IdOf("Ctrl + 2"), 0u);
}

TEST_F(MainWindowTest, QuittingAsksFirstAndThenLetsGoOfEveryKey) {
  WriteRobot("First", "Ctrl + 1", "<F11>", 1);
  controller_.Start();
  window_.answer = false;
  // Refusing keeps the program running with its keys still registered.
  controller_.CloseRequested();
  EXPECT_EQ(window_.quitCode, -1);
  EXPECT_FALSE(system_.registered.empty());
  ASSERT_EQ(window_.asked.size(), 1u);
  EXPECT_EQ(window_.asked[0],
            "You will not be able to run robots by hotkey if you quit Tavrix.\n"
            "You can run Tavrix in system tray by right click tray icon and select 'Hide Tavrix'."
            "\n\nAre you sure you want to quit Tavrix?");

  window_.answer = true;
  controller_.CloseRequested();
  // On agreement the controller quits with kQuitExitCode, releases every registration and atom,
  // and hides the window once.
  EXPECT_EQ(window_.quitCode, kQuitExitCode);
  EXPECT_TRUE(system_.registered.empty());
  EXPECT_TRUE(system_.atoms.empty());
  EXPECT_EQ(window_.events, std::vector<std::string>{"hide"});
}

TEST_F(MainWindowTest, TellsWhichRobotsKeysAnotherProgramHolds) {
  // Marks Ctrl with K as held by another program; modifier value 2 is Ctrl, matching the text
  // "Ctrl + K".
  system_.heldElsewhere.insert({2, 'K'});
  WriteRobot("Typist", "Ctrl + K", "<F11>", 1);
  controller_.Start();
  EXPECT_EQ(window_.told,
            std::vector<std::string>{
                "These hotkeys could not be registered; another program may use them:\n"
                "Ctrl + K: Typist\n"
                "The robots stay enabled: run them from the list, or give them other hotkeys."});
  // The robot stays checked even though its key failed to register.
  EXPECT_TRUE(rows_.rows[0].checked);
}

TEST_F(MainWindowTest, HelpOpensTheIntroductionOrSaysItCannot) {
  controller_.Help();
  // The page path joins the program folder, Help and introduction.html with the host separator.
  // When OpenDocument fails, the same path appears in the message.
  const std::string page = std::string("/program") + kPathSeparator + "Help" + kPathSeparator +
                           "introduction.html";
  EXPECT_EQ(window_.opened, std::vector<std::string>{page});
  EXPECT_TRUE(window_.told.empty());
  window_.documentOpens = false;
  controller_.Help();
  EXPECT_EQ(window_.told, std::vector<std::string>{"Unable to load web " + page + "."});
}

}  // namespace
}  // namespace tavrix
