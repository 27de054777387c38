/*
 * Gives a build without a desktop its control system: one shared instance whose queries fail
 * without touching any window.
 */
#include "platform/control_system.h"

namespace tavrix {
namespace {

// This build runs without a desktop: there are no controls to ask, so every question gets the
// answer of a control that refused.
class NoControls final : public ControlSystem {
 public:
  // A control id of 0 is this class's refusal, as is -1 from the list, selection and line index
  // calls. Counts and line numbers answer 0 instead.
  uint32_t ControlId(WindowId) override { return 0; }
  int32_t AddString(WindowId, ListKind, const std::string&) override { return -1; }
  int32_t DeleteString(WindowId, ListKind, int32_t) override { return -1; }
  int32_t FindString(WindowId, ListKind, int32_t, const std::string&) override { return -1; }
  int32_t SetSelection(WindowId, ListKind, int32_t) override { return -1; }
  int32_t SelectString(WindowId, ListKind, int32_t, const std::string&) override { return -1; }
  int32_t Selection(WindowId, ListKind) override { return -1; }
  // Text outputs are cleared before false is returned, so a caller that ignores the result sees an
  // empty string rather than stale text.
  bool EntryText(WindowId, ListKind, int32_t, std::string& text) override {
    text.clear();
    return false;
  }
  bool ShowDropDown(WindowId, bool) override { return false; }
  int32_t TabSelection(WindowId) override { return -1; }
  int32_t CheckState(WindowId) override { return 0; }
  // Both ends are set to 0, an empty selection at the start.
  void EditSelection(WindowId, uint32_t& start, uint32_t& end) override { start = end = 0; }
  int32_t EditLineCount(WindowId) override { return 0; }
  int32_t EditLineFromChar(WindowId, uint32_t) override { return 0; }
  int32_t EditLineIndex(WindowId, int32_t) override { return -1; }
  void EditReplaceSelection(WindowId, const std::string&) override {}
  bool EditLine(WindowId, int32_t, size_t, std::string& text) override {
    text.clear();
    return false;
  }
  int32_t StatusBarPartCount(WindowId) override { return 0; }
  bool StatusBarPartText(WindowId, int32_t, size_t, std::string& text) override {
    text.clear();
    return false;
  }
};

}  // namespace

// A function-local static, built on the first call and kept until exit; every call returns the
// same object.
ControlSystem& HostControlSystem() {
  static NoControls controls;
  return controls;
}

}  // namespace tavrix
