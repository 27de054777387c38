/*
 * Finds a control inside a window matched by title and text, and gives back the name a control
 * goes by, counting instances of each class in the same descendant enumeration order that
 * FindControlIn uses. FindControl matches the window first and then hands it to FindControlIn.
 * InputAttachment joins input threads in its constructor and undoes the join in its destructor,
 * but only when the join was made.
 */
#include "builtins/control_find.h"

#include <map>

#include "builtins/window_match.h"
#include "engine/builtin_context.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

// Captions are compared over their first 1024 characters.
constexpr size_t kCaptionLimit = 1024;

}  // namespace

WindowId FindControlIn(const WindowSystem& windows, WindowId window, std::string_view control) {
  if (control.empty()) return window;
  const std::vector<WindowId> descendants = windows.Descendants(window);
  // Each class keeps its own count, so that a class whose name begins another's (ComboBox,
  // ComboBoxEx32) does not shift the other's instance numbers.
  std::map<std::string, int32_t, std::less<>> instances;
  for (WindowId child : descendants) {
    const std::string className = windows.ClassName(child);
    if (className.empty() || !control.starts_with(className)) continue;
    const int32_t instance = ++instances[className];
    // Classes that do not begin the name are skipped and never counted. For the name "Edit2" with
    // descendants Button, Edit, Edit, the first Edit counts 1 and the rest of the name, "2",
    // differs; the second Edit counts 2 and matches.
    if (control.substr(className.size()) == std::to_string(instance)) return child;
  }
  // Captions are tried only after no class and number fit, and the first exact match wins.
  for (WindowId child : descendants) {
    if (windows.Caption(child, kCaptionLimit) == control) return child;
  }
  return 0;
}

bool FindControl(BuiltinContext& context, std::string_view title, std::string_view text,
                 std::string_view control, FoundControl& found) {
  // Reset first, so a failed window match leaves both ids 0, while a failed control match keeps
  // the matched window.
  found = {};
  found.window = MatchWindow(context, title, text);
  if (found.window == 0) return false;
  found.control = FindControlIn(context.Windows(), found.window, control);
  return found.control != 0;
}

std::string ControlName(const WindowSystem& windows, WindowId window, WindowId control) {
  if (control == 0) return {};
  const std::string className = windows.ClassName(control);
  int32_t instance = 0;
  for (WindowId child : windows.Descendants(window)) {
    if (windows.ClassName(child) == className) ++instance;
    // The count includes the control itself, so the second Edit among the descendants is named
    // "Edit2".
    if (child == control) return className + std::to_string(instance);
  }
  return {};
}

InputAttachment::InputAttachment(WindowSystem& windows, WindowId window) : windows_(windows) {
  if (!WindowAnswers(windows, window)) return;
  ownThread_ = windows.CurrentThread();
  windowThread_ = windows.WindowThread(window);
  // When the thread is unknown or is the caller's own, no join is made and attached_ stays false,
  // so the destructor does nothing.
  if (windowThread_ == 0 || windowThread_ == ownThread_) return;
  attached_ = windows.AttachThreadInput(ownThread_, windowThread_, true);
}

InputAttachment::~InputAttachment() {
  if (attached_) windows_.AttachThreadInput(ownThread_, windowThread_, false);
}

}  // namespace tavrix
