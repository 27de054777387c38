#pragma once
// What the control built-ins ask of particular kinds of controls, beyond what every window
// does (that is WindowSystem's): list and combo boxes, tab controls, buttons, edit controls and
// status bars, and a control's identifier. Answers keep the system's sense: an index from 0,
// and a negative number where the control refused or had nothing. Each build links one host
// implementation: win32/host_control_system.cpp (the controls' own messages) or
// posix/host_control_system.cpp (no controls: every question fails). Tests use
// sim/sim_control_system.h.

#include <cstdint>
#include <string>

#include "platform/window_id.h"

namespace tavrix {

enum class ListKind { ListBox, ComboBox };

class ControlSystem {
 public:
  virtual ~ControlSystem() = default;

  // The identifier a control was made with (what its parent's command messages carry).
  virtual uint32_t ControlId(WindowId control) = 0;

  // List and combo boxes. Searches look at the entries after `startAfter` and wrap round;
  // they match entries that start with the text, without regard to case.
  virtual int32_t AddString(WindowId box, ListKind kind, const std::string& text) = 0;
  // The count of entries left, or negative when there was no such entry.
  virtual int32_t DeleteString(WindowId box, ListKind kind, int32_t index) = 0;
  virtual int32_t FindString(WindowId box, ListKind kind, int32_t startAfter,
                             const std::string& text) = 0;
  // Selects the entry; its index, or negative when there is no such entry.
  virtual int32_t SetSelection(WindowId box, ListKind kind, int32_t index) = 0;
  virtual int32_t SelectString(WindowId box, ListKind kind, int32_t startAfter,
                               const std::string& text) = 0;
  virtual int32_t Selection(WindowId box, ListKind kind) = 0;
  // False when the box answers that there is no such entry.
  virtual bool EntryText(WindowId box, ListKind kind, int32_t index, std::string& text) = 0;
  // Shows or hides a combo box's list; false when refused.
  virtual bool ShowDropDown(WindowId combo, bool show) = 0;

  // The selected tab of a tab control, from 0; negative when none.
  virtual int32_t TabSelection(WindowId tab) = 0;

  // A button's check state: 0 unchecked, 1 checked, 2 indeterminate.
  virtual int32_t CheckState(WindowId button) = 0;

  // Edit controls. Character indexes and lines from 0.
  virtual void EditSelection(WindowId edit, uint32_t& start, uint32_t& end) = 0;
  virtual int32_t EditLineCount(WindowId edit) = 0;
  virtual int32_t EditLineFromChar(WindowId edit, uint32_t index) = 0;
  // The index of a line's first character; negative when there is no such line.
  virtual int32_t EditLineIndex(WindowId edit, int32_t line) = 0;
  // Replaces the selection with `text`, as one step the user can undo.
  virtual void EditReplaceSelection(WindowId edit, const std::string& text) = 0;
  // A line's text, cut at `limit` characters; false when the control copied nothing.
  virtual bool EditLine(WindowId edit, int32_t line, size_t limit, std::string& text) = 0;

  // Status bars. The count of parts (0 when the window gives none), and a part's text read
  // through memory in the status bar's own process; false when that memory could not be had.
  virtual int32_t StatusBarPartCount(WindowId bar) = 0;
  virtual bool StatusBarPartText(WindowId bar, int32_t part, size_t limit, std::string& text) = 0;
};

// The controls of the running system (one implementation per build).
ControlSystem& HostControlSystem();

}  // namespace tavrix
