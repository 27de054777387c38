#pragma once
// Actions: the steps a robot is edited as. Each is shown as one line of plain English, its
// description ("Mouse Left Click, 3 times", "Wait 5 seconds", "Key Press <F1>"), and saved as
// one script line ("MouseClick(\"left\", 3)", "WAIT(5000)", "KeySend(\"\",\"\",\"\",\"<F1>\", 1)").
// The two conversions are total: any text, however short or malformed, gives a result.

#include <string>
#include <string_view>
#include <utility>

namespace tavrix {

// The script line a description is saved as; empty for a description of no known kind.
std::string DescriptionToLine(std::string_view description);

// The description a saved script line is shown as; empty for a line that is not an action
// (a hand-written statement, a call the editor does not make).
std::string LineToDescription(std::string_view line);

// One step of a robot as the editor keeps it: an action's description, from which its script
// line is derived on save, or a script line that is no action the editor can describe (a
// hand-written If block, a function, a call with arguments of its own), kept exactly as
// written so that opening and saving a robot never changes or drops it.
class Action {
 public:
  static Action FromDescription(std::string description);
  // An action when the line's description saves back to exactly this line; otherwise the
  // line itself, kept as it is.
  static Action FromLine(std::string_view line);
  // A step as the step list shows it (ListText), read back.
  static Action FromListText(std::string_view text);

  bool IsScriptLine() const { return isScriptLine_; }
  // The action's description, or the kept line.
  const std::string& Text() const { return text_; }
  // What the step list shows: the description, or the kept line marked as a script line.
  std::string ListText() const;
  // What saving writes; empty for a description of no action, which is left out.
  std::string Line() const;
  // Whether saving writes a line for this step: a kept line always, even an empty one.
  bool HasLine() const { return isScriptLine_ || !Line().empty(); }

  bool operator==(const Action&) const = default;

 private:
  Action(std::string text, bool isScriptLine)
      : text_(std::move(text)), isScriptLine_(isScriptLine) {}

  std::string text_;
  bool isScriptLine_ = false;
};

}  // namespace tavrix
