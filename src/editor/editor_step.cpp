#include "editor/editor_step.h"

#include "editor/action.h"

namespace tavrix {
namespace {

constexpr std::string_view kScriptLineMark = "Script line: ";

}  // namespace

EditorStep EditorStep::FromDescription(std::string description) {
  return EditorStep(std::move(description), false);
}

EditorStep EditorStep::FromLine(std::string_view line) {
  // A line whose description would save as another line (a count the description cannot hold,
  // a variable where a number goes, another button) is kept as it is.
  std::string description = LineToDescription(line);
  if (!description.empty() && DescriptionToLine(description) == line) {
    return EditorStep(std::move(description), false);
  }
  return EditorStep(std::string(line), true);
}

EditorStep EditorStep::FromListText(std::string_view text) {
  if (text.starts_with(kScriptLineMark)) {
    return EditorStep(std::string(text.substr(kScriptLineMark.size())), true);
  }
  return EditorStep(std::string(text), false);
}

std::string EditorStep::ListText() const {
  return isScriptLine_ ? std::string(kScriptLineMark) + text_ : text_;
}

std::string EditorStep::Line() const { return isScriptLine_ ? text_ : DescriptionToLine(text_); }

}  // namespace tavrix
