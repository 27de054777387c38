/*
 * Exercises RobotEditor against a real RobotStore over a temporary script folder, with prompts and
 * hotkeys replaced by fakes that only record. Each fixture saves two robots, Robot1 and Other, and
 * loads them into the store, so clashes of names and hotkeys can be checked against them. Tests
 * drive the editor through its insert, select, move, delete and save commands. They then compare
 * the list texts of the steps, the selection index, the messages the fake prompts collected and
 * the bytes written to disk. Tests outside the fixture call HotkeyTextRefusal and CapturedKeyText
 * directly.
 */
#include "editor/robot_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/robot_store.h"
#include "editor/key_capture.h"
#include "editor/store_editor_host.h"
#include "platform/host_files.h"
#include "list_of_rows.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// Records every message and question instead of showing them. Ask returns whatever answer holds at
// that moment, so a test can flip it between two deletes to take first the No path and then the
// Yes path.
class ScriptedPrompts final : public EditorPrompts {
 public:
  void Tell(const std::string& message) override { told.push_back(message); }
  bool Ask(const std::string& question) override {
    asked.push_back(question);
    return answer;
  }
  std::vector<std::string> told;
  std::vector<std::string> asked;
  bool answer = true;
};

// Accepts and ignores every hotkey change, so the store can be built without registering anything.
class NoHotkeys final : public RobotHotkeys {
 public:
  void AddHotkey(const std::string&) override {}
  void DropHotkey(const std::string&) override {}
};

// Builds an enabled robot that runs once and has no script; tests add Script lines before saving
// when they need steps.
Robot StoredRobot(const std::string& name, const std::string& startKey, const std::string& endKey) {
  Robot robot;
  robot.Name = name;
  robot.StartKey = startKey;
  robot.EndKey = endKey;
  robot.Enable = 1;
  robot.RepeatTimes = 1;
  return robot;
}

// An editor over a store of two robots in a script folder of its own.
class RobotEditorTest : public ::testing::Test {
 protected:
  // Both robots are written before LoadAll so the store lists them. Tests that resave Robot1 after
  // this expect EditEditor to show the new content.
  RobotEditorTest() {
    std::filesystem::create_directory(ScriptFolder());
    SaveRobot(StoredRobot("Robot1", "Ctrl + K", "<F11>"), ScriptFolder());
    SaveRobot(StoredRobot("Other", "Ctrl + O", "<F10>"), ScriptFolder());
    store_.LoadAll();
  }

  // All paths come from this subfolder of the temporary folder, the same path store_ is built
  // over.
  std::string ScriptFolder() const { return folder_.File("script"); }
  std::string FileOf(const std::string& name) const {
    return ScriptFolder() + kPathSeparator + name + ".txt";
  }
  std::string ReadFile(const std::string& name) const {
    return folder_.Read("script" + std::string(1, kPathSeparator) + name + ".txt");
  }
  // Compares names exactly, so letter case matters here; returns kNoRobot when no stored robot
  // matches.
  RobotId IdOf(const std::string& name) const {
    for (const auto& stored : store_.Robots()) {
      if (stored.robot.Name == name) return stored.id;
    }
    return kNoRobot;
  }
  RobotEditor AddEditor() {
    return RobotEditor(EditorMode::Add, Robot(), ScriptFolder(), host_, prompts_);
  }
  // The editor as the main window opens it for the robot `name`.
  RobotEditor EditEditor(const std::string& name) {
    Robot robot;
    // A failed BeginEdit fails the test, but the editor is still built over the default robot.
    EXPECT_TRUE(store_.BeginEdit(IdOf(name), robot));
    return RobotEditor(EditorMode::Edit, robot, ScriptFolder(), host_, prompts_);
  }
  // The list text of each step in order, the form most tests compare against.
  std::vector<std::string> ListTexts(const RobotEditor& editor) const {
    std::vector<std::string> texts;
    for (const Action& step : editor.steps()) texts.push_back(step.ListText());
    return texts;
  }

  // Members are built in declaration order, so folder_ must come before store_, which takes its
  // script path, and store_ before host_, which binds to it.
  TempFolder folder_;
  testing::ListOfRows rows_;
  NoHotkeys hotkeys_;
  RobotStore store_{folder_.File("script"), rows_, hotkeys_};
  StoreEditorHost host_{store_};
  ScriptedPrompts prompts_;
};

TEST_F(RobotEditorTest, OpensWithTheDefaultsOrTheRobotBeingEdited) {
  RobotEditor adding = AddEditor();
  // Both Add and Record show the Add title. A new robot starts with no start key, <F11> as end
  // key, an empty name and one run.
  EXPECT_EQ(adding.Title(), "Add Robot");
  const RobotFields fields = adding.InitialFields();
  EXPECT_EQ(fields.startKey, "None");
  EXPECT_EQ(fields.endKey, "<F11>");
  EXPECT_EQ(fields.name, "");
  EXPECT_EQ(adding.RepeatText(), "Run 1 times");
  EXPECT_TRUE(adding.steps().empty());
  EXPECT_EQ(RobotEditor(EditorMode::Record, Robot(), ScriptFolder(), host_, prompts_).Title(),
            "Add Robot");

  Robot robot = StoredRobot("Robot1", "Ctrl + K", "<F11>");
  robot.RepeatOption = 1;
  // One line the editor recognises as a click, two hand-written lines it keeps as raw script
  // lines, and a Next it lists as the end of a loop block.
  robot.Script = {"MouseClick(\"left\", 2)", "If $x Then", "WAIT($delay)", "Next"};
  ASSERT_TRUE(SaveRobot(robot, ScriptFolder()));
  RobotEditor editing = EditEditor("Robot1");
  EXPECT_EQ(editing.Title(), "Edit Robot");
  EXPECT_EQ(editing.InitialFields().startKey, "Ctrl + K");
  EXPECT_EQ(editing.RepeatText(), "Run until pressing end key");
  EXPECT_EQ(ListTexts(editing),
            (std::vector<std::string>{"Mouse Left Click, 2 times", "Script line: If $x Then",
                                      "Script line: WAIT($delay)", "End loop block"}));
}

TEST_F(RobotEditorTest, RepeatSettingIsShownAndKeptInRange) {
  RobotEditor editor = AddEditor();
  // SetRepeat takes the option first and the count second.
  editor.SetRepeat(0, 25);
  EXPECT_EQ(editor.RepeatText(), "Run 25 times");
  editor.SetRepeat(1, 1);
  // Option 1 shows the until-end-key text whatever count is given.
  EXPECT_EQ(editor.RepeatText(), "Run until pressing end key");
  // The count is clamped to the range 1 to 1000000: 0 shows as 1 and 5000000 as 1000000.
  editor.SetRepeat(0, 0);
  EXPECT_EQ(editor.RepeatText(), "Run 1 times");
  editor.SetRepeat(0, 5000000);
  EXPECT_EQ(editor.RepeatText(), "Run 1000000 times");
}

TEST_F(RobotEditorTest, InsertsBeforeTheSelectionAndMovesAndDeletes) {
  RobotEditor editor = AddEditor();
  // With nothing selected each insert appends, and the selection stays at -1.
  for (int i = 1; i <= 5; ++i) editor.InsertWait(i, "seconds");
  EXPECT_EQ(editor.selection(), -1);

  // With the third of five selected, the new step is third and the old third stays selected.
  editor.Select(2);
  editor.InsertLoopEnd();
  editor.InsertTag("a");
  EXPECT_EQ(ListTexts(editor),
            (std::vector<std::string>{"Wait 1 seconds", "Wait 2 seconds", "End loop block",
                                      "TAG a", "Wait 3 seconds", "Wait 4 seconds",
                                      "Wait 5 seconds"}));
  // Two inserts before index 2 push Wait 3 from index 2 to index 4, and the selection follows it.
  EXPECT_EQ(editor.selection(), 4);

  // A move swaps the selected step with its neighbour and carries the selection along: Wait 3 goes
  // from 4 to 3, then down twice to 5.
  editor.MoveUp();
  EXPECT_EQ(editor.selection(), 3);
  EXPECT_EQ(editor.steps()[3].Text(), "Wait 3 seconds");
  editor.MoveDown();
  editor.MoveDown();
  EXPECT_EQ(editor.selection(), 5);
  EXPECT_EQ(editor.steps()[5].Text(), "Wait 3 seconds");

  // The first step does not move up, nor the last down.
  editor.Select(0);
  editor.MoveUp();
  EXPECT_EQ(editor.selection(), 0);
  editor.Select(6);
  editor.MoveDown();
  EXPECT_EQ(editor.selection(), 6);
  EXPECT_EQ(editor.steps()[6].Text(), "Wait 5 seconds");

  // Delete asks; No keeps the step; Yes removes it and the next step takes the selection.
  editor.Select(1);
  prompts_.answer = false;
  editor.DeleteSelected();
  EXPECT_EQ(editor.steps().size(), 7u);
  prompts_.answer = true;
  editor.DeleteSelected();
  EXPECT_EQ(editor.steps().size(), 6u);
  // Once index 1 is removed, the step that was at index 2 slides into index 1 and is selected.
  EXPECT_EQ(editor.selection(), 1);
  EXPECT_EQ(editor.steps()[1].Text(), "End loop block");
  // The question is asked on both attempts, the refused one included.
  EXPECT_EQ(prompts_.asked,
            std::vector<std::string>(2, "Are you sure you want to delete the selected robot action?"));
  // Deleting the last step leaves nothing selected.
  editor.Select(5);
  // Index 5 is the last of six steps, so no following step can take the selection.
  editor.DeleteSelected();
  EXPECT_EQ(editor.selection(), -1);

  // Without a selection each command says so.
  prompts_.told.clear();
  // Delete has its own wording, while MoveUp and MoveDown share one message.
  editor.DeleteSelected();
  editor.MoveUp();
  editor.MoveDown();
  EXPECT_EQ(prompts_.told,
            (std::vector<std::string>{
                "No item selected, please select one item from list above to delete.",
                "No item selected, please select one item from list above.",
                "No item selected, please select one item from list above."}));
}

TEST_F(RobotEditorTest, RecordingGoesBetweenTwoCommentsBeforeTheSelection) {
  RobotEditor editor = AddEditor();
  editor.InsertRecording({});
  EXPECT_TRUE(editor.steps().empty()) << "nothing recorded inserts nothing, not even comments";

  editor.InsertWait(1, "seconds");
  editor.Select(0);
  // The blank entry is dropped, so four entries give three steps between the two comments. The
  // block goes before Wait 1, which ends at index 5 and keeps the selection.
  editor.InsertRecording({"Mouse move to 5, 6", "", "Key Down A", "Key Up A"});
  EXPECT_EQ(ListTexts(editor),
            (std::vector<std::string>{"Comment: ==== Start recorded actions ====",
                                      "Mouse move to 5, 6", "Key Down A", "Key Up A",
                                      "Comment: ==== End of recorded actions ====",
                                      "Wait 1 seconds"}));
  EXPECT_EQ(editor.selection(), 5);
  // A recorded list text is turned into a script line when it is inserted.
  EXPECT_EQ(editor.steps()[1].Line(), "MouseMove(5, 6)");
}

TEST_F(RobotEditorTest, PagesBuildTheirDescriptions) {
  RobotEditor editor = AddEditor();
  // A count of 1 adds no suffix; a higher count appends ", N times".
  editor.InsertKey("Key Press", "A", 1);
  editor.InsertKey("Key Up", "<Shift>", 2);
  editor.InsertKey("Key Down", "", 3);  // no key: nothing
  editor.InsertClick("Left Click", 1);
  editor.InsertClick("Double Click", 2);
  editor.InsertClick("Right Down", 1);
  // EditorField::None means no field was refused and the move was added.
  EXPECT_EQ(editor.InsertMouseMove("10", "-20"), EditorField::None);
  editor.InsertWait(5, "seconds");
  editor.InsertInputText("");  // empty: nothing
  // Both CRLF and a lone LF become {ENTER} in the listed text.
  editor.InsertInputText("Dear Sir,\r\nthanks\nbye");
  editor.InsertTag("");  // empty: nothing
  // An empty switch target adds nothing, as the expected list shows.
  editor.InsertSwitch("");
  // The first loop is numbered 1 because a robot being added has no loops of its own.
  editor.InsertLoopStart(1);
  editor.InsertLoopEnd();
  EXPECT_EQ(ListTexts(editor),
            (std::vector<std::string>{
                "Key Press A", "Key Up <Shift>, 2 times", "Mouse Left Click",
                "Mouse Double Click, 2 times", "Mouse Right Down", "Mouse move to 10, -20",
                "Wait 5 seconds", "Input text Dear Sir,{ENTER}thanks{ENTER}bye",
                "Start loop1, loop 1 times", "End loop block"}));
  // None of the skipped empty inputs told the user anything.
  EXPECT_TRUE(prompts_.told.empty());
}

TEST_F(RobotEditorTest, MouseMoveTakesWholeNumbersOnly) {
  RobotEditor editor = AddEditor();
  struct Case {
    const char* x;
    const char* y;
    EditorField refused;
  };
  // Refused inputs are an empty string, a decimal, a lone sign, a leading space, letters and the
  // ten-digit 1234567890.
  const Case cases[] = {{"10", "abc", EditorField::MoveY}, {"", "5", EditorField::MoveX},
                        {"1.5", "5", EditorField::MoveX}, {"-", "5", EditorField::MoveX},
                        {"5", " 5", EditorField::MoveY},  {"5", "1234567890", EditorField::MoveY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "," + c.y);
    prompts_.told.clear();
    EXPECT_EQ(editor.InsertMouseMove(c.x, c.y), c.refused);
    ASSERT_EQ(prompts_.told.size(), 1u);
    // The message starts with the letter of the refused field, so the user knows which box to
    // correct.
    EXPECT_EQ(prompts_.told[0].substr(0, 2), c.refused == EditorField::MoveX ? "X " : "Y ");
  }
  // No refused move adds a step.
  EXPECT_TRUE(editor.steps().empty());
}

TEST_F(RobotEditorTest, SwitchListHoldsTheTagsOfThisSessionOnce) {
  Robot robot = StoredRobot("Robot1", "Ctrl + K", "<F11>");
  robot.Script = {"TAG $old"};
  ASSERT_TRUE(SaveRobot(robot, ScriptFolder()));
  RobotEditor editor = EditEditor("Robot1");
  // A TAG already in the loaded script is not offered; only tags inserted during this editor
  // session fill the switch list.
  EXPECT_TRUE(editor.switchTags().empty());
  editor.InsertTag("retry");
  // Duplicates are matched without regard to letter case, and the spelling inserted first is kept.
  editor.InsertTag("RETRY");
  editor.InsertTag("done");
  EXPECT_EQ(editor.switchTags(), (std::vector<std::string>{"retry", "done"}));
  editor.InsertSwitch("retry");
  EXPECT_EQ(editor.steps().back().Text(), "Switch to TAG retry");
}

TEST_F(RobotEditorTest, NewLoopsNumberAboveTheRobotsOwn) {
  EXPECT_EQ(([&] {
              RobotEditor editor = AddEditor();
              editor.InsertLoopStart(3);
              // A count of 10000 is accepted and listed as given.
              editor.InsertLoopStart(10000);
              return ListTexts(editor);
            }()),
            (std::vector<std::string>{"Start loop1, loop 3 times", "Start loop2, loop 10000 times"}));

  Robot robot = StoredRobot("Robot1", "Ctrl + K", "<F11>");
  // The highest existing counter is $COUNT7, which is matched regardless of case, so the next loop
  // is numbered 8.
  robot.Script = {"For $count2 = 1 To 5", "For $COUNT7 = 1 To $count2", "Next", "Next"};
  ASSERT_TRUE(SaveRobot(robot, ScriptFolder()));
  RobotEditor editor = EditEditor("Robot1");
  editor.Select(1);
  editor.InsertLoopStart(2);
  EXPECT_EQ(editor.steps()[1].Text(), "Start loop8, loop 2 times");
}

TEST(HotkeyTextRefusal, RefusesTextsThatCannotBeAHotkey) {
  // Common tail of the message for a text that ends after a modifier; the refused text is quoted
  // in front of it.
  const std::string modifierOnly =
      "' as Start or End Hotkey.\n\nPlease specify Start or End Hotkey like something below:\n"
      "'Ctrl + Shift + Alt + M', 'Ctrl + K', 'Ctrl + Shift + 9' or <F2>";
  struct Case {
    const char* text;
    std::string message;
  };
  // An empty result means the text is accepted. Unset, reserved, modifier-only and <F12> texts are
  // refused, and the first three checks ignore letter case, while the lower-case <f12> passes.
  const Case cases[] = {
      {"None", "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot."},
      {"none", "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot."},
      {"", "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot."},
      {"Ctrl + Shift + R",
       "Hotkeys 'Ctrl+Alt+R' and 'Ctrl+Alt+S' are reserved for recording robots.\n\n"
       "Please set the Start/End Hotkey for robot."},
      {"ctrl + shift + s",
       "Hotkeys 'Ctrl+Alt+R' and 'Ctrl+Alt+S' are reserved for recording robots.\n\n"
       "Please set the Start/End Hotkey for robot."},
      {"Ctrl + ", "You can not specify key 'Ctrl + " + modifierOnly},
      {"Ctrl + Shift + Alt + ", "You can not specify key 'Ctrl + Shift + Alt + " + modifierOnly},
      {"Alt + <F12>",
       "Key <F12> is reserved by Windows and it can not be used as Start/End Hotkey.\n\n"
       "Please use another hotkey."},
      {"<F12>",
       "Key <F12> is reserved by Windows and it can not be used as Start/End Hotkey.\n\n"
       "Please use another hotkey."},
      {"<f12>", ""},
      {"Ctrl + Alt + R", ""},
      {"<F2>", ""},
      {"Ctrl + Shift + Alt + M", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HotkeyTextRefusal(c.text), c.message);
  }
}

// Each check in its order, with the field that gets the focus, and nothing written.
TEST_F(RobotEditorTest, SaveChecksInOrderAndNamesTheFieldToCorrect) {
  const std::string startTaken =
      "Start hotkey you specified for this robot has been taken by another robot.\n\n"
      "You may try to use different hotkeys like:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', "
      "'Ctrl + Shift + 9'";
  const std::string endTaken =
      "End hotkey you specified for this robot has been taken by another robot.\n\n"
      "You may try to use different hotkeys like:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', "
      "'Ctrl + Shift + 9'";
  struct Case {
    RobotFields fields;
    std::string message;
    EditorField focus;
  };
  // Case one breaks both the name and the start key, and the name wins. The clash checks ignore
  // letter case: "ctrl + k" matches Robot1's start key, and "<F10>", Other's end key, still counts
  // as taken for a start key.
  const Case cases[] = {
      {{"", "None", "None", ""}, "Robot name is empty. Please enter robot name.", EditorField::Name},
      {{"robot1", "Ctrl + J", "<F9>", ""},
       "Robot name already exists, please choose another one.", EditorField::Name},
      {{"New", "None", "<F11>", ""},
       "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot.",
       EditorField::StartKey},
      {{"New", "Ctrl + J", "Alt + ", ""},
       "You can not specify key 'Alt + ' as Start or End Hotkey.\n\nPlease specify Start or End "
       "Hotkey like something below:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', 'Ctrl + Shift + 9' or "
       "<F2>",
       EditorField::EndKey},
      // Another robot's start key, or its end key, cannot be a start key.
      {{"New", "ctrl + k", "<F9>", ""}, startTaken, EditorField::StartKey},
      {{"New", "<F10>", "<F9>", ""}, startTaken, EditorField::StartKey},
      // Another robot's start key cannot be an end key.
      {{"New", "Ctrl + J", "Ctrl + O", ""}, endTaken, EditorField::EndKey},
      {{"New", "Ctrl + J", "ctrl + j", ""},
       "Start Hotkey and End Hotkey can not be same.\n"
       "Please use different key for Start Hotkey and End Hotkey.",
       EditorField::StartKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.name + " " + c.fields.startKey + " " + c.fields.endKey);
    RobotEditor editor = AddEditor();
    prompts_.told.clear();
    // The snapshot shows that a refused save leaves another robot's file unchanged.
    const std::string robot1Before = ReadFile("Robot1");
    const RobotEditor::SaveOutcome outcome = editor.Save(c.fields);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.focus, c.focus);
    EXPECT_EQ(prompts_.told, std::vector<std::string>{c.message});
    EXPECT_FALSE(PathExists(FileOf("New")));
    EXPECT_EQ(ReadFile("Robot1"), robot1Before);
  }

  // Another robot's end key may be shared, and an edited robot keeps its own keys and name.
  RobotEditor adding = AddEditor();
  // <F11> is already Robot1's end key, yet a shared end key is allowed.
  EXPECT_TRUE(adding.Save({"Shares", "Ctrl + J", "<F11>", ""}).saved);
  RobotEditor editing = EditEditor("Robot1");
  // When editing, the robot's own name in another case and its own keys do not count as clashes.
  EXPECT_TRUE(editing.Save({"ROBOT1", "Ctrl + K", "<F11>", ""}).saved);
}

TEST_F(RobotEditorTest, SavedFileHoldsEveryFieldAndStepWithHandWrittenLinesInPlace) {
  Robot robot = StoredRobot("Robot1", "Ctrl + K", "<F11>");
  robot.Script = {"Comment: start", "If $x Then", "MouseClick(\"left\", 1)", "",
                  "WAIT($delay)", "EndIf"};
  ASSERT_TRUE(SaveRobot(robot, ScriptFolder()));
  RobotEditor editor = EditEditor("Robot1");
  editor.SetRepeat(0, 3);
  // Trace: the key goes before MouseClick, which pushes the blank line to index 4. MoveUp puts the
  // blank line above MouseClick, and Select(-1) makes the wait append at the end.
  editor.Select(2);
  editor.InsertKey("Key Press", ",", 3);
  editor.Select(4);  // the blank line, kept
  editor.MoveUp();
  editor.Select(-1);
  editor.InsertWait(2, "seconds");

  // The file shows the description's line break as one space and a 2-second wait as WAIT(2000).
  const auto outcome = editor.Save({"Robot1", "Ctrl + K", "<F11>", "two\r\nlines"});
  ASSERT_TRUE(outcome.saved);
  EXPECT_EQ(ReadFile("Robot1"),
            "[General]\r\nName=Robot1\r\nStartKey=Ctrl + K\r\nEndKey=<F11>\r\n"
            "Description=two lines\r\nEnable=1\r\nRepeatOption=0\r\nRepeatTimes=3\r\n[Script]\r\n"
            "Comment: start\r\nIf $x Then\r\nKeySend(\"\",\"\",\"\",\",\", 3)\r\n\r\n"
            "MouseClick(\"left\", 1)\r\nWAIT($delay)\r\nEndIf\r\nWAIT(2000)\r\n");
  EXPECT_EQ(editor.savedRobot().RepeatTimes, 3);
  EXPECT_EQ(editor.savedRobot().Enable, 1);
}

TEST_F(RobotEditorTest, NewRobotGoesIntoAFolderMadeWhenMissing) {
  // The editor creates both missing levels before writing.
  const std::string deeper = folder_.File("missing") + kPathSeparator + "script";
  RobotEditor editor(EditorMode::Add, Robot(), deeper, host_, prompts_);
  editor.InsertClick("Left Click", 1);
  ASSERT_TRUE(editor.Save({"Fresh", "Ctrl + F", "<F11>", "d"}).saved);
  Robot saved;
  ASSERT_TRUE(LoadRobot(saved, deeper + kPathSeparator + "Fresh.txt"));
  EXPECT_EQ(saved.Script, std::vector<std::string>{"MouseClick(\"left\", 1)"});
  // A new robot saved without SetRepeat stores one run under option 0.
  EXPECT_EQ(saved.RepeatTimes, 1);
  EXPECT_EQ(saved.RepeatOption, 0);
}

TEST_F(RobotEditorTest, FailedSaveTellsWhyAndKeepsEverything) {
  RobotEditor editor = AddEditor();
  editor.InsertClick("Left Click", 2);
  // A folder where the file must go makes the write fail.
  std::filesystem::create_directory(FileOf("Blocked") + ".tmp");
  const auto outcome = editor.Save({"Blocked", "Ctrl + B", "<F11>", ""});
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.focus, EditorField::None);
  ASSERT_EQ(prompts_.told.size(), 1u);
  const std::string& told = prompts_.told[0];
  // rfind from position 0 checks for a prefix: the message must start with the fixed text and the
  // file path.
  EXPECT_EQ(told.rfind("Unable to save robot file\n" + FileOf("Blocked") + "\n\n", 0), 0u) << told;
  EXPECT_GT(told.size(), ("Unable to save robot file\n" + FileOf("Blocked") + "\n\n").size())
      << "the system's reason follows";
  // The failed save keeps the editor's steps, so the user loses nothing.
  EXPECT_EQ(editor.steps().size(), 1u);
  EXPECT_FALSE(PathExists(FileOf("Blocked")));
}

TEST(KeyCapture, ShowsKeysAndHotkeysAsPressed) {
  struct Case {
    uint32_t key;
    bool hotkeyMode;
    HeldModifiers held;
    const char* text;
  };
  // In key mode only the key is named, whatever is held. In hotkey mode held modifiers come first
  // in Ctrl, Shift, Alt order, and pressing a modifier gives only that prefix. Delete, Enter,
  // keypad 4 and the last code give None even with modifiers held.
  const Case cases[] = {
      {'A', false, {}, "A"},
      {0x10, false, {false, true, false}, "<Shift>"},
      {0x12, false, {false, false, true}, "<Alt>"},
      {0x70, false, {true, false, false}, "<F1>"},
      {'M', true, {true, true, false}, "Ctrl + Shift + M"},
      {0x11, true, {true, false, false}, "Ctrl + "},
      {0x10, true, {true, true, false}, "Ctrl + Shift + "},
      {0x12, true, {false, false, true}, "Alt + "},
      {0x71, true, {}, "<F2>"},
      {0x71, true, {false, false, true}, "Alt + <F2>"},
      {'9', true, {true, true, true}, "Ctrl + Shift + Alt + 9"},
      {0x2E, true, {true, false, true}, "None"},  // Delete
      {0x0D, true, {}, "None"},                   // Enter
      {0x64, true, {}, "None"},                   // keypad 4
      {0x6A, true, {true, false, false}, "Ctrl + <*>"},
      {0xA0, true, {false, true, false}, "Shift + <L Shift>"},
      {0xFE, true, {}, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CapturedKeyText(c.key, c.hotkeyMode, c.held), c.text);
  }
}

}  // namespace
}  // namespace tavrix
