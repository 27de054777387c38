#pragma once
// The robot editor's model: the robot being added or changed, its repeat setting, its step
// list, the pages that build steps, and the checks and the writing of the file on Save. The
// dialog shows what this holds and passes each command on; every message goes through
// EditorPrompts, so the whole behaviour runs without a window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/robot_file.h"
#include "editor/action.h"

namespace tavrix {

enum class EditorMode { Add, Edit, Record };

// The dialog field that gets the focus after a refused command.
enum class EditorField { None, Name, StartKey, EndKey, MoveX, MoveY };

// The choices of the pages' drop-down lists, in their order; the first is the initial choice.
inline constexpr std::string_view kPressOptions[] = {"Key Press", "Key Down", "Key Up"};
inline constexpr std::string_view kClickOptions[] = {"Left Click", "Right Click", "Double Click",
                                                     "Left Down",  "Left Up",     "Right Down",
                                                     "Right Up"};
inline constexpr std::string_view kWaitUnits[] = {"milliseconds", "seconds", "minutes"};

// The ranges of the numeric fields; each starts at its lowest value, 1.
struct CountRange {
  int32_t lowest;
  int32_t highest;
};
inline constexpr CountRange kPressCountRange{1, 9999999};
inline constexpr CountRange kClickCountRange{1, 1000000};
inline constexpr CountRange kWaitCountRange{1, 10000};
inline constexpr CountRange kLoopCountRange{1, 10000};
inline constexpr CountRange kRepeatCountRange{1, 1000000};

// What the editor asks of the program around it: the store's name rules and the hotkey
// conflict checks. Each returns the message that refuses the text, or empty to accept it.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual std::string NameRefusal(const std::string& name, bool adding) const = 0;
  virtual std::string StartKeyRefusal(const std::string& hotkeyText) const = 0;
  virtual std::string EndKeyRefusal(const std::string& hotkeyText) const = 0;
};

// Message boxes owned by the editor: a message with OK, a question with Yes and No.
class EditorPrompts {
 public:
  virtual ~EditorPrompts() = default;
  virtual void Tell(const std::string& message) = 0;
  // True for Yes.
  virtual bool Ask(const std::string& question) = 0;
};

// The texts of the dialog's Robot Information fields, as the user left them.
struct RobotFields {
  std::string name;
  std::string startKey;
  std::string endKey;
  std::string description;
};

class RobotEditor {
 public:
  // `robot` is the robot to change in edit mode and is not used otherwise. The file is saved
  // into `scriptFolder`, which is made when missing.
  RobotEditor(EditorMode mode, const Robot& robot, std::string scriptFolder, EditorHost& host,
              EditorPrompts& prompts);

  EditorMode mode() const { return mode_; }
  // "Add Robot" or "Edit Robot".
  std::string Title() const;
  // The fields the dialog opens with: the robot's in edit mode, else the defaults (start key
  // "None", end key "<F11>").
  RobotFields InitialFields() const;

  int32_t repeatOption() const { return repeatOption_; }
  int32_t repeatCount() const { return repeatCount_; }
  // "Run until pressing end key" or "Run N times".
  std::string RepeatText() const;
  // The repeat options dialog's choice: 1 until the end key, 0 `count` times.
  void SetRepeat(int32_t option, int32_t count);

  const std::vector<Action>& steps() const { return steps_; }
  // The selected step, -1 for none.
  int selection() const { return selection_; }
  void Select(int index);
  // Before the selected step, which stays selected one further down; at the end without one.
  void InsertStep(const Action& step);
  // What a recording recorded, in order between two comments, skipping empty descriptions;
  // nothing at all, not even the comments, when it recorded nothing.
  void InsertRecording(const std::vector<std::string>& descriptions);
  // Asks first; tells when nothing is selected.
  void DeleteSelected();
  void MoveUp();
  void MoveDown();

  // The pages. Each builds one step and inserts it; empty texts insert nothing.
  void InsertKey(std::string_view pressOption, std::string_view keyText, int32_t count);
  void InsertClick(std::string_view clickOption, int32_t count);
  // X and Y must be whole numbers; otherwise the user is told and the field to correct is
  // returned, else EditorField::None.
  EditorField InsertMouseMove(std::string_view x, std::string_view y);
  void InsertWait(int32_t count, std::string_view unit);
  void InsertInputText(std::string_view text);
  void InsertTag(std::string_view name);
  // The tags inserted while the editor is open, each once whatever its letter case.
  const std::vector<std::string>& switchTags() const { return switchTags_; }
  void InsertSwitch(std::string_view tagName);
  void InsertLoopStart(int32_t count);
  void InsertLoopEnd();

  // Checks the fields in order and, when all pass, writes the robot file. On a refusal or a
  // failed write the user has been told, nothing is written and `focus` names the field to
  // correct (None when the write failed).
  struct SaveOutcome {
    bool saved = false;
    EditorField focus = EditorField::None;
  };
  SaveOutcome Save(const RobotFields& fields);
  // The robot as the last successful Save wrote it.
  const Robot& savedRobot() const { return saved_; }

 private:
  bool Refuse(const std::string& message);

  EditorMode mode_;
  Robot robot_;
  std::string scriptFolder_;
  EditorHost& host_;
  EditorPrompts& prompts_;
  int32_t repeatOption_ = 0;
  int32_t repeatCount_ = 1;
  std::vector<Action> steps_;
  int selection_ = -1;
  int32_t loopNumber_ = 0;
  std::vector<std::string> switchTags_;
  Robot saved_;
};

// The message that refuses hotkey text as a start or end key, or empty to accept it.
std::string HotkeyTextRefusal(const std::string& hotkeyText);

}  // namespace tavrix
