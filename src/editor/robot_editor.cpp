/*
 * Keeps the state of one robot being edited: in edit mode the constructor loads the robot's script
 * lines as steps, its repeat setting and its highest loop number, while other modes start empty.
 * Each Insert method turns a page's inputs into a description, with counts clamped to their range,
 * and places it through InsertStep, which keeps the selection on the same step. Delete and the two
 * moves act on the selection and tell the user through EditorPrompts when there is none. Save
 * stops at the first refused field, and only when all pass builds a Robot from the fields and the
 * steps' lines and writes it.
 */
#include "editor/robot_editor.h"

#include <algorithm>

#include "app/program_paths.h"
#include "keyboard/hotkey_text.h"
#include "platform/ansi_text.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

constexpr char kNothingToDelete[] =
    "No item selected, please select one item from list above to delete.";
constexpr char kNothingToMove[] = "No item selected, please select one item from list above.";
constexpr char kDeleteQuestion[] = "Are you sure you want to delete the selected robot action?";
constexpr char kSameKeys[] =
    "Start Hotkey and End Hotkey can not be same.\n"
    "Please use different key for Start Hotkey and End Hotkey.";
constexpr char kKeyNotSet[] =
    "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot.";
constexpr char kKeyReserved[] =
    "Hotkeys 'Ctrl+Alt+R' and 'Ctrl+Alt+S' are reserved for recording robots.\n\n"
    "Please set the Start/End Hotkey for robot.";
constexpr char kKeyIsF12[] =
    "Key <F12> is reserved by Windows and it can not be used as Start/End Hotkey.\n\n"
    "Please use another hotkey.";
constexpr char kBadMoveX[] =
    "X must be a whole number of screen pixels, for example 250, or -40 left of the main screen.";
constexpr char kBadMoveY[] =
    "Y must be a whole number of screen pixels, for example 120, or -40 above the main screen.";

// For example, a wait count of 0 becomes 1 and 20000 becomes 10000 under kWaitCountRange.
int32_t Clamped(int32_t count, CountRange range) {
  return std::clamp(count, range.lowest, range.highest);
}

// ", 3 times" after a description, nothing for a count of 1.
std::string Times(int32_t count) {
  // Times(3) gives ", 3 times", so "Mouse Left Click" becomes "Mouse Left Click, 3 times"; a count
  // of 1 leaves the description bare.
  return count == 1 ? std::string() : ", " + std::to_string(count) + " times";
}

// A whole number of pixels: an optional minus and up to nine digits.
bool IsWholeNumber(std::string_view text) {
  // A lone "-" leaves empty text and fails; "-40" passes; the nine-digit limit keeps any accepted
  // value within a 32-bit int.
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every line break of `text` (CR LF, LF or CR) replaced by `replacement`.
std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out.push_back(text[i]);
      continue;
    }
    // CR LF counts as one break, so "a\r\nb" with "{ENTER}" gives "a{ENTER}b", not
    // "a{ENTER}{ENTER}b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out.append(replacement);
  }
  return out;
}

// The highest loop number the script's lines use ("$count7" gives 7; letter case does not
// matter to variable names), 0 when there is none.
int32_t HighestLoopNumber(const std::vector<std::string>& script) {
  constexpr std::string_view kLoopVariable = "$COUNT";
  int32_t highest = 0;
  // Each line is copied, so upper-casing it leaves the robot's script unchanged.
  for (std::string line : script) {
    AnsiUpperInPlace(line);
    // Searching on from one past each match finds every use on a line, for example both 2 and 12
    // in "$count2 = $count12".
    for (size_t at = line.find(kLoopVariable); at != std::string::npos;
         at = line.find(kLoopVariable, at + 1)) {
      int64_t number = 0;
      size_t digit = at + kLoopVariable.size();
      bool anyDigit = false;
      for (; digit < line.size() && line[digit] >= '0' && line[digit] <= '9'; ++digit) {
        // Capping after each digit keeps the number from overflowing on a long run of digits:
        // "$COUNT99999" gives 10000.
        number = std::min<int64_t>(number * 10 + (line[digit] - '0'), kLoopCountRange.highest);
        anyDigit = true;
      }
      // "$COUNT" followed by no digit, as in "$COUNTER", does not count.
      if (anyDigit) highest = std::max(highest, static_cast<int32_t>(number));
    }
  }
  return highest;
}

}  // namespace

std::string HotkeyTextRefusal(const std::string& hotkeyText) {
  // Empty text and the no-hotkey text are checked first; the later comparisons ignore letter case.
  if (hotkeyText.empty() || IsNoHotkey(hotkeyText)) return kKeyNotSet;
  if (AnsiEqualIgnoringCase(hotkeyText, "Ctrl + Shift + R") ||
      AnsiEqualIgnoringCase(hotkeyText, "Ctrl + Shift + S")) {
    return kKeyReserved;
  }
  if (IsHotkeyPrefixOnly(hotkeyText)) {
    return "You can not specify key '" + hotkeyText +
           "' as Start or End Hotkey.\n\nPlease specify Start or End Hotkey like something "
           "below:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', 'Ctrl + Shift + 9' or <F2>";
  }
  // <F12> anywhere in the text is refused, with or without modifiers, for example "Ctrl + <F12>".
  if (hotkeyText.find("<F12>") != std::string::npos) return kKeyIsF12;
  return {};
}

RobotEditor::RobotEditor(EditorMode mode, const Robot& robot, std::string scriptFolder,
                         EditorHost& host, EditorPrompts& prompts)
    : mode_(mode), scriptFolder_(std::move(scriptFolder)), host_(host), prompts_(prompts) {
  // Outside edit mode robot_ stays default-built and the step list empty, and InitialFields gives
  // the defaults.
  if (mode_ != EditorMode::Edit) return;
  robot_ = robot;
  repeatOption_ = robot.RepeatOption;
  repeatCount_ = robot.RepeatTimes;
  // A line that does not round-trip through its description becomes a kept script line, so Save
  // writes it back exactly.
  for (const std::string& line : robot.Script) steps_.push_back(Action::FromLine(line));
  // New loops count on from the robot's own, so that none reuses a loop's variable.
  loopNumber_ = HighestLoopNumber(robot.Script);
}

std::string RobotEditor::Title() const {
  return mode_ == EditorMode::Edit ? "Edit Robot" : "Add Robot";
}

RobotFields RobotEditor::InitialFields() const {
  if (mode_ != EditorMode::Edit) return {"", "None", "<F11>", ""};
  return {robot_.Name, robot_.StartKey, robot_.EndKey, robot_.Description};
}

std::string RobotEditor::RepeatText() const {
  if (repeatOption_ == 1) return "Run until pressing end key";
  return "Run " + std::to_string(repeatCount_) + " times";
}

void RobotEditor::SetRepeat(int32_t option, int32_t count) {
  // Any option other than 1 becomes 0, a fixed number of runs.
  repeatOption_ = option == 1 ? 1 : 0;
  repeatCount_ = Clamped(count, kRepeatCountRange);
}

void RobotEditor::Select(int index) {
  // An index out of range, including steps_.size(), clears the selection to -1.
  selection_ = index >= 0 && index < static_cast<int>(steps_.size()) ? index : -1;
}

void RobotEditor::InsertStep(const Action& step) {
  if (selection_ < 0) {
    steps_.push_back(step);
    return;
  }
  // The selected step moves down one place, so the increment keeps it selected; with selection 2,
  // a first insert goes to 2 and a second to 3, keeping their order.
  steps_.insert(steps_.begin() + selection_, step);
  ++selection_;
}

void RobotEditor::InsertRecording(const std::vector<std::string>& descriptions) {
  if (descriptions.empty()) return;
  // The comments go through InsertStep too, so the whole recording lands as one block before the
  // selection.
  InsertStep(Action::FromDescription("Comment: ==== Start recorded actions ===="));
  for (const std::string& description : descriptions) {
    if (!description.empty()) InsertStep(Action::FromDescription(description));
  }
  InsertStep(Action::FromDescription("Comment: ==== End of recorded actions ===="));
}

void RobotEditor::DeleteSelected() {
  if (selection_ < 0) {
    prompts_.Tell(kNothingToDelete);
    return;
  }
  if (!prompts_.Ask(kDeleteQuestion)) return;
  steps_.erase(steps_.begin() + selection_);
  // Keeping the index selects the step that followed the deleted one; deleting the last step makes
  // the index equal the size and clears the selection.
  Select(selection_);
}

void RobotEditor::MoveUp() {
  if (selection_ < 0) {
    prompts_.Tell(kNothingToMove);
    return;
  }
  // The top step cannot move up; nothing is said.
  if (selection_ == 0) return;
  std::swap(steps_[selection_], steps_[selection_ - 1]);
  --selection_;
}

void RobotEditor::MoveDown() {
  if (selection_ < 0) {
    prompts_.Tell(kNothingToMove);
    return;
  }
  // Likewise the bottom step cannot move down.
  if (selection_ + 1 >= static_cast<int>(steps_.size())) return;
  std::swap(steps_[selection_], steps_[selection_ + 1]);
  ++selection_;
}

void RobotEditor::InsertKey(std::string_view pressOption, std::string_view keyText, int32_t count) {
  if (keyText.empty()) return;
  InsertStep(Action::FromDescription(std::string(pressOption) + " " + std::string(keyText) +
                                         Times(Clamped(count, kPressCountRange))));
}

void RobotEditor::InsertClick(std::string_view clickOption, int32_t count) {
  InsertStep(Action::FromDescription("Mouse " + std::string(clickOption) +
                                         Times(Clamped(count, kClickCountRange))));
}

EditorField RobotEditor::InsertMouseMove(std::string_view x, std::string_view y) {
  if (!IsWholeNumber(x)) {
    prompts_.Tell(kBadMoveX);
    return EditorField::MoveX;
  }
  if (!IsWholeNumber(y)) {
    prompts_.Tell(kBadMoveY);
    return EditorField::MoveY;
  }
  // X and Y go in as typed, for example "Mouse move to -40, 120".
  InsertStep(Action::FromDescription("Mouse move to " + std::string(x) + ", " + std::string(y)));
  return EditorField::None;
}

void RobotEditor::InsertWait(int32_t count, std::string_view unit) {
  InsertStep(Action::FromDescription("Wait " + std::to_string(Clamped(count, kWaitCountRange)) +
                                         " " + std::string(unit)));
}

void RobotEditor::InsertInputText(std::string_view text) {
  if (text.empty()) return;
  // Several typed lines are typed as such: a line break would split the saved line in two.
  InsertStep(Action::FromDescription("Input text " + ReplaceLineBreaks(text, "{ENTER}")));
}

void RobotEditor::InsertTag(std::string_view name) {
  if (name.empty()) return;
  const std::string tag(name);
  // Letter case is ignored, so "Home" then "HOME" records only "Home", though both get a TAG step.
  if (std::none_of(switchTags_.begin(), switchTags_.end(),
                   [&tag](const std::string& known) { return AnsiEqualIgnoringCase(known, tag); })) {
    switchTags_.push_back(tag);
  }
  InsertStep(Action::FromDescription("TAG " + tag));
}

void RobotEditor::InsertSwitch(std::string_view tagName) {
  if (tagName.empty()) return;
  InsertStep(Action::FromDescription("Switch to TAG " + std::string(tagName)));
}

void RobotEditor::InsertLoopStart(int32_t count) {
  // Numbering counts on before inserting: the first loop of a new robot is loop1, and a robot
  // using $count7 gets loop8; a number is not reused after its step is deleted.
  ++loopNumber_;
  InsertStep(Action::FromDescription("Start loop" + std::to_string(loopNumber_) + ", loop " +
                                         std::to_string(Clamped(count, kLoopCountRange)) +
                                         " times"));
}

void RobotEditor::InsertLoopEnd() { InsertStep(Action::FromDescription("End loop block")); }

// An empty message means the text is accepted.
bool RobotEditor::Refuse(const std::string& message) {
  if (message.empty()) return false;
  prompts_.Tell(message);
  return true;
}

RobotEditor::SaveOutcome RobotEditor::Save(const RobotFields& fields) {
  const bool adding = mode_ != EditorMode::Edit;
  // The order of the checks decides which single message is shown and which field gets the focus.
  if (Refuse(host_.NameRefusal(fields.name, adding))) return {false, EditorField::Name};
  if (Refuse(HotkeyTextRefusal(fields.startKey))) return {false, EditorField::StartKey};
  if (Refuse(HotkeyTextRefusal(fields.endKey))) return {false, EditorField::EndKey};
  if (Refuse(host_.StartKeyRefusal(fields.startKey))) return {false, EditorField::StartKey};
  if (Refuse(host_.EndKeyRefusal(fields.endKey))) return {false, EditorField::EndKey};
  // Letter case is ignored, so "<f2>" and "<F2>" are the same key.
  if (AnsiEqualIgnoringCase(fields.startKey, fields.endKey)) {
    prompts_.Tell(kSameKeys);
    return {false, EditorField::StartKey};
  }

  Robot robot;
  robot.Name = fields.name;
  robot.StartKey = fields.startKey;
  robot.EndKey = fields.endKey;
  // The description is one line of the file: a line break would shift every later field.
  robot.Description = ReplaceLineBreaks(fields.description, " ");
  // Every saved robot is written enabled.
  robot.Enable = 1;
  robot.RepeatOption = repeatOption_;
  robot.RepeatTimes = repeatCount_;
  // A description that gives no line is left out; a kept script line is written even when empty.
  for (const Action& step : steps_) {
    if (step.HasLine()) robot.Script.push_back(step.Line());
  }

  // The folder is made first when missing; on failure the message shows the folder, name and
  // ".txt" path and SaveRobot's failure text.
  EnsureFolder(scriptFolder_);
  std::string failure;
  if (!SaveRobot(robot, scriptFolder_, &failure)) {
    prompts_.Tell("Unable to save robot file\n" + scriptFolder_ + kPathSeparator + robot.Name +
                  ".txt\n\n" + failure);
    return {false, EditorField::None};
  }
  // saved_ changes only on success, so after a failed Save savedRobot still gives the last robot
  // written.
  saved_ = std::move(robot);
  return {true, EditorField::None};
}

}  // namespace tavrix
