/*
 * Keeps per-window control state for tests in a public map keyed by window, which tests fill
 * directly and the ControlSystem calls read and change. Every call indexes the map with
 * operator[], so asking about an unknown window adds a default entry (id 0, no entries, selection
 * -1) and answers from it. The list kind is ignored, so list and combo boxes behave alike. Edit
 * calls split the window's text in the SimWindowSystem at each "\r\n", and EditReplaceSelection
 * writes back into that text.
 */
#pragma once
// Controls for tests, beside a SimWindowSystem: list and combo boxes with their entries and
// selection, tab controls, check boxes, status bar parts, and edit controls whose text is the
// text their window answers in the SimWindowSystem (lines joined by "\r\n").

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/control_system.h"
#include "platform/sim/sim_window_system.h"

namespace tavrix {

struct SimControl {
  uint32_t id = 0;
  std::vector<std::string> entries;  // list and combo boxes
  int32_t selection = -1;            // list and combo boxes, tab controls
  bool dropDownShown = false;
  int32_t checkState = 0;
  uint32_t selectionStart = 0;  // edit controls
  uint32_t selectionEnd = 0;
  std::vector<std::string> parts;  // status bars
  bool remoteMemoryRefused = false;
};

class SimControlSystem final : public ControlSystem {
 public:
  explicit SimControlSystem(SimWindowSystem& windows) : windows_(windows) {}

  std::map<WindowId, SimControl> controls;

  uint32_t ControlId(WindowId control) override { return controls[control].id; }

  // The new entry's index is the size after appending minus one: a box that held two entries
  // returns 2.
  int32_t AddString(WindowId box, ListKind, const std::string& text) override {
    controls[box].entries.push_back(text);
    return static_cast<int32_t>(controls[box].entries.size()) - 1;
  }
  // Returns the count left after erasing, or -1 for an index outside the entries; the selection is
  // left as it was.
  int32_t DeleteString(WindowId box, ListKind, int32_t index) override {
    std::vector<std::string>& entries = controls[box].entries;
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return -1;
    entries.erase(entries.begin() + index);
    return static_cast<int32_t>(entries.size());
  }
  int32_t FindString(WindowId box, ListKind, int32_t startAfter,
                     const std::string& text) override {
    return Find(controls[box].entries, startAfter, text);
  }
  // An index outside the entries clears the selection and returns -1, so the result is always the
  // selection now held.
  int32_t SetSelection(WindowId box, ListKind, int32_t index) override {
    SimControl& control = controls[box];
    const bool exists = index >= 0 && static_cast<size_t>(index) < control.entries.size();
    control.selection = exists ? index : -1;
    return control.selection;
  }
  // When nothing matches, the selection stays as it was and -1 comes back.
  int32_t SelectString(WindowId box, ListKind, int32_t startAfter,
                       const std::string& text) override {
    SimControl& control = controls[box];
    const int32_t found = Find(control.entries, startAfter, text);
    if (found >= 0) control.selection = found;
    return found;
  }
  int32_t Selection(WindowId box, ListKind) override { return controls[box].selection; }
  bool EntryText(WindowId box, ListKind, int32_t index, std::string& text) override {
    const std::vector<std::string>& entries = controls[box].entries;
    text.clear();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return false;
    text = entries[static_cast<size_t>(index)];
    return true;
  }
  bool ShowDropDown(WindowId combo, bool show) override {
    controls[combo].dropDownShown = show;
    return true;
  }

  int32_t TabSelection(WindowId tab) override { return controls[tab].selection; }
  int32_t CheckState(WindowId button) override { return controls[button].checkState; }

  void EditSelection(WindowId edit, uint32_t& start, uint32_t& end) override {
    start = controls[edit].selectionStart;
    end = controls[edit].selectionEnd;
  }
  int32_t EditLineCount(WindowId edit) override {
    return static_cast<int32_t>(Lines(edit).size());
  }
  int32_t EditLineFromChar(WindowId edit, uint32_t index) override {
    const std::vector<size_t> starts = LineStarts(edit);
    int32_t line = 0;
    while (static_cast<size_t>(line) + 1 < starts.size() && starts[line + 1] <= index) ++line;
    return line;
  }
  int32_t EditLineIndex(WindowId edit, int32_t line) override {
    const std::vector<size_t> starts = LineStarts(edit);
    if (line < 0 || static_cast<size_t>(line) >= starts.size()) return -1;
    return static_cast<int32_t>(starts[static_cast<size_t>(line)]);
  }
  // Start and end are clamped into the text with end never before start, and the caret then sits
  // after the inserted text: "hello" with selection 1 to 3 and text "XY" becomes "hXYlo" with
  // selection 3 to 3.
  void EditReplaceSelection(WindowId edit, const std::string& text) override {
    SimControl& control = controls[edit];
    std::string& whole = windows_[edit].text;
    const size_t start = std::min<size_t>(control.selectionStart, whole.size());
    const size_t end = std::clamp<size_t>(control.selectionEnd, start, whole.size());
    whole.replace(start, end - start, text);
    control.selectionStart = control.selectionEnd = static_cast<uint32_t>(start + text.size());
  }
  // The line is cut to limit characters; a line that exists but is empty still returns false.
  bool EditLine(WindowId edit, int32_t line, size_t limit, std::string& text) override {
    const std::vector<std::string> lines = Lines(edit);
    text.clear();
    if (line < 0 || static_cast<size_t>(line) >= lines.size()) return false;
    text = lines[static_cast<size_t>(line)].substr(0, limit);
    return !text.empty();
  }

  int32_t StatusBarPartCount(WindowId bar) override {
    return static_cast<int32_t>(controls[bar].parts.size());
  }
  // A refused read fails; a part number outside the parts succeeds with empty text.
  bool StatusBarPartText(WindowId bar, int32_t part, size_t limit, std::string& text) override {
    const SimControl& control = controls[bar];
    text.clear();
    if (control.remoteMemoryRefused) return false;
    if (part >= 0 && static_cast<size_t>(part) < control.parts.size()) {
      text = control.parts[static_cast<size_t>(part)].substr(0, limit);
    }
    return true;
  }

 private:
  // The entries that start with `text` (any case), searched after `startAfter`, wrapping.
  static int32_t Find(const std::vector<std::string>& entries, int32_t startAfter,
                      const std::string& text) {
    const size_t count = entries.size();
    // With no entries the loop never runs, so there is no modulo by zero and -1 is returned.
    for (size_t step = 1; step <= count; ++step) {
      // Each entry is tried once, starting after startAfter and wrapping: with three entries and
      // startAfter 1 the order is 2, 0, 1, and startAfter -1 starts at 0. An empty text matches
      // the first entry tried.
      const size_t index = (static_cast<size_t>(startAfter + 1) + step - 1) % count;
      const std::string& entry = entries[index];
      // An entry shorter than the text cannot start with it, and skipping it keeps std::equal
      // inside the entry.
      if (entry.size() < text.size()) continue;
      const bool starts = std::equal(text.begin(), text.end(), entry.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
      });
      if (starts) return static_cast<int32_t>(index);
    }
    return -1;
  }
  std::vector<size_t> LineStarts(WindowId edit) {
    const std::string& whole = windows_[edit].text;
    std::vector<size_t> starts{0};
    // Each "\r\n" starts a line two characters later, so text ending in "\r\n" has an empty last
    // line and empty text has one line, at 0.
    for (size_t at = whole.find("\r\n"); at != std::string::npos; at = whole.find("\r\n", at + 2)) {
      starts.push_back(at + 2);
    }
    return starts;
  }
  std::vector<std::string> Lines(WindowId edit) {
    const std::string& whole = windows_[edit].text;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = whole.find("\r\n"); at != std::string::npos; at = whole.find("\r\n", start)) {
      lines.push_back(whole.substr(start, at - start));
      start = at + 2;
    }
    lines.push_back(whole.substr(start));
    return lines;
  }

  SimWindowSystem& windows_;
};

}  // namespace tavrix
