// CONTROLCOMMAND: the commands for buttons, list and combo boxes, tab and edit controls.

#include <string>
#include <string_view>

#include "builtins/ascii_case.h"
#include "builtins/control_builtins.h"
#include "builtins/control_click.h"
#include "builtins/control_find.h"
#include "builtins/window_match.h"
#include "engine/builtin_context.h"
#include "platform/control_system.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

// The most characters asked of the whole text for GETSELECTED; kLineLimit bounds one line for
// GETLINE.
constexpr size_t kTextLimit = 32767;
constexpr size_t kLineLimit = 32768;
constexpr uint32_t kKeyDown = 0x0100;  // WM_KEYDOWN
constexpr uint32_t kKeyUp = 0x0101;    // WM_KEYUP
constexpr uint32_t kCommand = 0x0111;  // WM_COMMAND
constexpr uint8_t kLeftArrow = 37;
constexpr uint8_t kRightArrow = 39;
// Notification codes a parent gets after a selection: changed, then (combo box) accepted or
// (list box) double-clicked, as a user's choice would end.
constexpr uint32_t kSelectionChanged = 1;
constexpr uint32_t kComboSelectionAccepted = 9;
constexpr uint32_t kListDoubleClicked = 2;

enum class Kind { ListBox, ComboBox, Other };

// The kind of list a control name stands for. SELECTSTRING and GETCURRENTSELECTION know the
// boxes by their full class names, the other list commands by "List" and "Combo".
Kind KindOf(std::string_view control, bool fullClassNames) {
  // Prefixes are matched without letter case. "ComboBox1" is a combo box either way, while
  // "ListView1" counts as a list box only for the short prefixes.
  if (StartsWithIgnoringCase(control, fullClassNames ? "ComboBox" : "Combo")) return Kind::ComboBox;
  if (StartsWithIgnoringCase(control, fullClassNames ? "ListBox" : "List")) return Kind::ListBox;
  return Kind::Other;
}

ListKind ListKindOf(Kind kind) {
  // Kind::Other maps to a combo box, so callers must rule it out first, as each does.
  return kind == Kind::ListBox ? ListKind::ListBox : ListKind::ComboBox;
}

// What one command call works with.
struct CommandCall {
  BuiltinContext& context;
  WindowSystem& windows;
  ControlSystem& controls;
  FoundControl found;
  // A view into the control name kept by ControlCommandBuiltin, so a CommandCall must not outlive
  // that call.
  std::string_view controlName;
  const Variant& option;
  Variant& result;

  WindowId control() const { return found.control; }
  // Only sets error 1; the result keeps what it had.
  void Fail() { context.SetError(1); }
  void Yes(bool condition) { result = Variant::Integer(condition ? 1 : 0); }
};

// Tells the box's parent that its selection changed, as a user's choice would.
void NotifyParent(CommandCall& call, Kind kind) {
  const WindowId parent = call.windows.Parent(call.control());
  // Only the low 16 bits of the id go into the message, leaving the high half for the code: id
  // 0x3E9 with code 1 gives 0x000103E9.
  const uint32_t id = call.controls.ControlId(call.control()) & 0xFFFF;
  const uint32_t closing = kind == Kind::ComboBox ? kComboSelectionAccepted : kListDoubleClicked;
  for (const uint32_t code : {kSelectionChanged, closing}) {
    intptr_t answer = 0;
    // Each send waits at most kHungWindowTimeout, and its answer is not used. The changed code
    // always goes before the closing one.
    call.windows.SendWithTimeout(parent, kCommand, id | (code << 16),
                                 static_cast<intptr_t>(call.control()), kHungWindowTimeout,
                                 answer);
  }
}

void PostArrowKey(CommandCall& call, uint8_t virtualKey) {
  call.windows.Post(call.control(), kKeyDown, virtualKey, 1);
  call.context.HostClock().PreciseSleep(0);
  call.windows.Post(call.control(), kKeyUp, virtualKey, static_cast<intptr_t>(0xC0000001u));
}

void CurrentTab(CommandCall& call) {
  const int32_t tab = call.controls.TabSelection(call.control());
  if (tab < 0) return call.Fail();
  // Tabs come back counted from 1; a negative selection is an error.
  call.result = Variant::Integer(tab + 1);
}

void AddString(CommandCall& call) {
  const Kind kind = KindOf(call.controlName, false);
  // A control that is neither a list nor a combo box is left alone, without error. The same holds
  // in DELSTRING, SETCURRENTSELECTION, SELECTSTRING and GETCURRENTSELECTION.
  if (kind == Kind::Other) return;
  // The answer is the new entry's index: 0 for the first entry is no failure.
  if (call.controls.AddString(call.control(), ListKindOf(kind), call.option.AsText()) < 0) {
    call.Fail();
  }
}

void DeleteString(CommandCall& call) {
  const Kind kind = KindOf(call.controlName, false);
  if (kind == Kind::Other) return;
  // The answer is the count of entries left: 0 after deleting the last is no failure.
  if (call.controls.DeleteString(call.control(), ListKindOf(kind), call.option.AsInteger()) < 0) {
    call.Fail();
  }
}

void FindString(CommandCall& call) {
  const Kind kind = KindOf(call.controlName, false);
  // FINDSTRING is the only list command that sets error 1 for a control that is not a list.
  if (kind == Kind::Other) return call.Fail();
  // From the first entry on, so that the first entry that fits is the one found.
  const int32_t index =
      call.controls.FindString(call.control(), ListKindOf(kind), -1, call.option.AsText());
  // Any negative answer becomes -1 and sets the error, while a found index stays 0-based.
  call.result = Variant::Integer(index < 0 ? -1 : index);
  if (index < 0) call.Fail();
}

void SetCurrentSelection(CommandCall& call) {
  const Kind kind = KindOf(call.controlName, false);
  if (kind == Kind::Other) return;
  // A failed selection returns before the parent is told anything.
  if (call.controls.SetSelection(call.control(), ListKindOf(kind), call.option.AsInteger()) < 0) {
    return call.Fail();
  }
  NotifyParent(call, kind);
}

void SelectString(CommandCall& call) {
  const Kind kind = KindOf(call.controlName, true);
  if (kind == Kind::Other) return;
  if (call.controls.SelectString(call.control(), ListKindOf(kind), -1, call.option.AsText()) < 0) {
    return call.Fail();
  }
  NotifyParent(call, kind);
}

void GetCurrentSelection(CommandCall& call) {
  const Kind kind = KindOf(call.controlName, true);
  if (kind == Kind::Other) return;
  const ListKind listKind = ListKindOf(kind);
  const int32_t selection = call.controls.Selection(call.control(), listKind);
  std::string text;
  // No selection or an unreadable entry is an error, with the result left untouched.
  if (selection < 0 || !call.controls.EntryText(call.control(), listKind, selection, text)) {
    return call.Fail();
  }
  call.result = Variant::String(std::move(text));
}

// CHECK and UNCHECK click the button only when it is not already as asked.
void ClickWhenChecked(CommandCall& call, int32_t clickWhen) {
  // CHECK clicks only when the state is 0 and UNCHECK only when it is 1, so any other state makes
  // both do nothing.
  if (call.controls.CheckState(call.control()) != clickWhen) return;
  // A real left click at the button's middle, posted while ControlCommandBuiltin holds the
  // attachment.
  PostControlClicks(call.context, call.found.window, call.control(), ControlButton::Left, 1);
}

void GetSelected(CommandCall& call) {
  uint32_t start = 0;
  uint32_t end = 0;
  call.controls.EditSelection(call.control(), start, end);
  std::string text;
  call.windows.AskText(call.control(), kTextLimit, kHungWindowTimeout, text);
  // The substring is cut from the text asked of the control: start 2 and end 5 in "abcdefg" give
  // "cde". An empty selection, or a start beyond the text read, is an error; an end past the text
  // is clipped by substr.
  if (start >= end || start >= text.size()) return call.Fail();
  call.result = Variant::String(text.substr(start, end - start));
}

void GetCurrentLine(CommandCall& call) {
  uint32_t start = 0;
  uint32_t end = 0;
  call.controls.EditSelection(call.control(), start, end);
  // The line of the selection's start, counted from 1.
  call.result = Variant::Integer(call.controls.EditLineFromChar(call.control(), start) + 1);
}

void GetCurrentColumn(CommandCall& call) {
  uint32_t start = 0;
  uint32_t end = 0;
  call.controls.EditSelection(call.control(), start, end);
  const int32_t line = call.controls.EditLineFromChar(call.control(), start);
  const int32_t lineStart = call.controls.EditLineIndex(call.control(), line);
  if (lineStart < 0) return call.Fail();
  // Columns are counted from 1: a line starting at character 10, with the selection starting at
  // 13, gives 13 - 10 + 1 = 4.
  call.result = Variant::Integer(static_cast<int32_t>(start) - lineStart + 1);
}

void GetLine(CommandCall& call) {
  std::string text;
  // The option counts lines from 1, so 0 or less fails without asking the control.
  const int32_t line = call.option.AsInteger() - 1;
  if (line < 0 || !call.controls.EditLine(call.control(), line, kLineLimit, text)) {
    return call.Fail();
  }
  call.result = Variant::String(std::move(text));
}

struct Command {
  std::string_view name;
  void (*run)(CommandCall& call);
};

// Searched in order and without letter case; the first name that matches runs.
constexpr Command kCommands[] = {
    {"ISVISIBLE", [](CommandCall& c) { c.Yes(c.windows.IsVisible(c.control())); }},
    {"ISENABLED", [](CommandCall& c) { c.Yes(c.windows.IsEnabled(c.control())); }},
    {"TABLEFT", [](CommandCall& c) { PostArrowKey(c, kLeftArrow); }},
    {"TABRIGHT", [](CommandCall& c) { PostArrowKey(c, kRightArrow); }},
    {"CURRENTTAB", CurrentTab},
    {"SHOWDROPDOWN",
     [](CommandCall& c) {
       if (!c.controls.ShowDropDown(c.control(), true)) c.Fail();
     }},
    {"HIDEDROPDOWN",
     [](CommandCall& c) {
       if (!c.controls.ShowDropDown(c.control(), false)) c.Fail();
     }},
    {"ADDSTRING", AddString},
    {"DELSTRING", DeleteString},
    {"FINDSTRING", FindString},
    {"SETCURRENTSELECTION", SetCurrentSelection},
    {"SELECTSTRING", SelectString},
    {"GETCURRENTSELECTION", GetCurrentSelection},
    {"ISCHECKED", [](CommandCall& c) { c.Yes(c.controls.CheckState(c.control()) == 1); }},
    {"CHECK", [](CommandCall& c) { ClickWhenChecked(c, 0); }},
    {"UNCHECK", [](CommandCall& c) { ClickWhenChecked(c, 1); }},
    {"GETSELECTED", GetSelected},
    {"GETLINECOUNT",
     [](CommandCall& c) { c.result = Variant::Integer(c.controls.EditLineCount(c.control())); }},
    {"GETCURRENTLINE", GetCurrentLine},
    {"GETCURRENTCOL", GetCurrentColumn},
    {"EDITPASTE",
     [](CommandCall& c) { c.controls.EditReplaceSelection(c.control(), c.option.AsText()); }},
    {"GETLINE", GetLine},
};

}  // namespace

int ControlCommandBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  // Kept as a string here because CommandCall's controlName views it for the whole command.
  const std::string controlName = arguments[2].AsText();
  FoundControl found;
  if (!FindControl(context, arguments[0].AsText(), arguments[1].AsText(), controlName, found)) {
    context.SetError(1);
    return 0;
  }
  const std::string& name = arguments[3].AsText();
  for (const Command& command : kCommands) {
    if (!EqualsIgnoringCase(name, command.name)) continue;
    // The attachment is made only once a command name has matched, and it lasts while the command
    // runs.
    InputAttachment attachment(context.Windows(), found.window);
    CommandCall call{context,      context.Windows(), context.Controls(), found,
                     controlName, arguments[4],     result};
    command.run(call);
    return 0;
  }
  // An unknown command sets error 1 and leaves the result as it came.
  context.SetError(1);
  return 0;
}

}  // namespace tavrix
