#pragma once
// One step of the editor's step list: an action, kept as its description, or a script line
// that is no action the editor can describe (a hand-written If block, a function, a call with
// arguments of its own), kept exactly as written so that opening and saving a robot never
// changes or drops it.

#include <string>
#include <string_view>

namespace tavrix {

class EditorStep {
 public:
  static EditorStep FromDescription(std::string description);
  // An action when the line's description saves back to exactly this line; otherwise the
  // line itself, kept as it is.
  static EditorStep FromLine(std::string_view line);
  // A step as the step list shows it (ListText), read back.
  static EditorStep FromListText(std::string_view text);

  bool IsScriptLine() const { return isScriptLine_; }
  // The action's description, or the kept line.
  const std::string& Text() const { return text_; }
  // What the step list shows: the description, or the kept line marked as a script line.
  std::string ListText() const;
  // What saving writes; empty for a description of no action, which is left out.
  std::string Line() const;
  // Whether saving writes a line for this step: a kept line always, even an empty one.
  bool HasLine() const { return isScriptLine_ || !Line().empty(); }

  bool operator==(const EditorStep&) const = default;

 private:
  EditorStep(std::string text, bool isScriptLine)
      : text_(std::move(text)), isScriptLine_(isScriptLine) {}

  std::string text_;
  bool isScriptLine_ = false;
};

}  // namespace tavrix
