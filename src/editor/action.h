#pragma once
// Actions: the steps a robot is edited as. Each is shown as one line of plain English, its
// description ("Mouse Left Click, 3 times", "Wait 5 seconds", "Key Press <F1>"), and saved as
// one script line ("MouseClick(\"left\", 3)", "WAIT(5000)", "KeySend(\"\",\"\",\"\",\"<F1>\", 1)").
// The two conversions are total: any text, however short or malformed, gives a result.

#include <string>
#include <string_view>

namespace tavrix {

// The script line a description is saved as; empty for a description of no known kind.
std::string DescriptionToLine(std::string_view description);

// The description a saved script line is shown as; empty for a line that is not an action
// (a hand-written statement, a call the editor does not make).
std::string LineToDescription(std::string_view line);

// One editable step: only its description is kept; its script line is derived on save.
struct Action {
  std::string Description;

  std::string Line() const { return DescriptionToLine(Description); }
};

}  // namespace tavrix
