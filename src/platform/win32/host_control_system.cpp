// Carries out the host's control operations by sending standard Windows messages to list boxes,
// combo boxes, tabs, buttons, edit controls and status bars named by WindowId. List and combo
// boxes share one code path: MessagesOf picks the table of message numbers for the kind, and each
// method sends the matching entry. Most answers are the control's own return value narrowed to 32
// bits, so error codes such as LB_ERR arrive as -1. Entry text is read through UTF-16, and
// status-bar text through the window system's remote-text path.
#define _WIN32_IE 0x0600
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/control_system.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

// WindowId carries the HWND's value; the cast only reinterprets it.
HWND Handle(WindowId window) { return reinterpret_cast<HWND>(window); }

// The messages of the two kinds of list, side by side.
struct ListMessages {
  // The fields run in the same order in both tables below, so one ListKind choice picks all eight
  // messages at once.
  UINT add, remove, find, setSelection, selectString, getSelection, textLength, text;
};
constexpr ListMessages kListBoxMessages = {LB_ADDSTRING, LB_DELETESTRING, LB_FINDSTRING,
                                           LB_SETCURSEL, LB_SELECTSTRING, LB_GETCURSEL,
                                           LB_GETTEXTLEN, LB_GETTEXT};
constexpr ListMessages kComboBoxMessages = {CB_ADDSTRING, CB_DELETESTRING, CB_FINDSTRING,
                                            CB_SETCURSEL, CB_SELECTSTRING, CB_GETCURSEL,
                                            CB_GETLBTEXTLEN, CB_GETLBTEXT};

// Any kind other than ListBox is treated as a combo box.
const ListMessages& MessagesOf(ListKind kind) {
  return kind == ListKind::ListBox ? kListBoxMessages : kComboBoxMessages;
}

// Narrows to 32 bits; negative error answers such as -1 keep their value.
int32_t Answer(LRESULT answer) { return static_cast<int32_t>(answer); }

// The pointer into the string is only needed while the send is in progress, and SendMessageA does
// not return until the control has answered.
LRESULT SendText(WindowId window, UINT message, WPARAM wParam, const std::string& text) {
  return SendMessageA(Handle(window), message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
}

class Win32ControlSystem final : public ControlSystem {
 public:
  uint32_t ControlId(WindowId control) override {
    return static_cast<uint32_t>(GetDlgCtrlID(Handle(control)));
  }

  int32_t AddString(WindowId box, ListKind kind, const std::string& text) override {
    return Answer(SendText(box, MessagesOf(kind).add, 0, text));
  }
  int32_t DeleteString(WindowId box, ListKind kind, int32_t index) override {
    return Answer(SendMessageA(Handle(box), MessagesOf(kind).remove, static_cast<WPARAM>(index),
                               0));
  }
  int32_t FindString(WindowId box, ListKind kind, int32_t startAfter,
                     const std::string& text) override {
    // startAfter is the index after which the search begins; -1 searches the whole list.
    return Answer(SendText(box, MessagesOf(kind).find, static_cast<WPARAM>(startAfter), text));
  }
  int32_t SetSelection(WindowId box, ListKind kind, int32_t index) override {
    return Answer(SendMessageA(Handle(box), MessagesOf(kind).setSelection,
                               static_cast<WPARAM>(index), 0));
  }
  int32_t SelectString(WindowId box, ListKind kind, int32_t startAfter,
                       const std::string& text) override {
    return Answer(
        SendText(box, MessagesOf(kind).selectString, static_cast<WPARAM>(startAfter), text));
  }
  int32_t Selection(WindowId box, ListKind kind) override {
    return Answer(SendMessageA(Handle(box), MessagesOf(kind).getSelection, 0, 0));
  }
  // Read in UTF-16 and turned into the ANSI code page here: asked for ANSI text, the box of
  // another process answers in UTF-16 under Wine.
  bool EntryText(WindowId box, ListKind kind, int32_t index, std::string& text) override {
    text.clear();
    const ListMessages& messages = MessagesOf(kind);
    const LRESULT length =
        SendMessageW(Handle(box), messages.textLength, static_cast<WPARAM>(index), 0);
    // A negative length means the index is out of range.
    if (length < 0) return false;
    // Room beyond the length: an entry may grow between the two questions.
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 256, L'\0');
    const LRESULT copied = SendMessageW(Handle(box), messages.text, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(wide.data()));
    if (copied < 0) return false;
    // Forces termination even if the entry outgrew the extra room.
    wide.back() = L'\0';
    // Asking with no buffer gives the size needed including the terminator, so 1 means an empty
    // entry. Example: "abc" gives 4; four bytes are filled, then the trailing null is cut to leave
    // 3.
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return true;
    text.assign(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, text.data(), size, nullptr, nullptr);
    text.resize(static_cast<size_t>(size) - 1);
    return true;
  }
  bool ShowDropDown(WindowId combo, bool show) override {
    return SendMessageA(Handle(combo), CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0) != 0;
  }

  int32_t TabSelection(WindowId tab) override {
    return Answer(SendMessageA(Handle(tab), TCM_GETCURSEL, 0, 0));
  }

  // The check states BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE arrive as 0, 1 and 2.
  int32_t CheckState(WindowId button) override {
    return Answer(SendMessageA(Handle(button), BM_GETCHECK, 0, 0));
  }

  void EditSelection(WindowId edit, uint32_t& start, uint32_t& end) override {
    DWORD first = 0;
    DWORD last = 0;
    // EM_GETSEL writes the selection's start and end, in characters, into the two DWORDs.
    SendMessageA(Handle(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&last));
    start = first;
    end = last;
  }
  int32_t EditLineCount(WindowId edit) override {
    return Answer(SendMessageA(Handle(edit), EM_GETLINECOUNT, 0, 0));
  }
  int32_t EditLineFromChar(WindowId edit, uint32_t index) override {
    return Answer(SendMessageA(Handle(edit), EM_LINEFROMCHAR, index, 0));
  }
  int32_t EditLineIndex(WindowId edit, int32_t line) override {
    return Answer(SendMessageA(Handle(edit), EM_LINEINDEX, static_cast<WPARAM>(line), 0));
  }
  void EditReplaceSelection(WindowId edit, const std::string& text) override {
    // TRUE lets the replacement be undone.
    SendText(edit, EM_REPLACESEL, TRUE, text);
  }
  bool EditLine(WindowId edit, int32_t line, size_t limit, std::string& text) override {
    text.clear();
    // The buffer's first word tells the control its size.
    const size_t capacity = limit > 0xFFFF ? 0xFFFF : limit;
    // The buffer is at least three bytes, so the size word always fits. Example: a limit of 100000
    // is clamped to 65535 and gets a 65536-byte buffer whose first word holds 65535.
    std::vector<char> buffer(capacity + 1 > sizeof(WORD) ? capacity + 1 : sizeof(WORD) + 1, '\0');
    const WORD declared = static_cast<WORD>(capacity);
    memcpy(buffer.data(), &declared, sizeof declared);
    const LRESULT copied = SendMessageA(Handle(edit), EM_GETLINE, static_cast<WPARAM>(line),
                                        reinterpret_cast<LPARAM>(buffer.data()));
    // An empty line copies zero characters and is reported as false, like a line index out of
    // range.
    if (copied <= 0) return false;
    // The line is not terminated: its length is the answer.
    text.assign(buffer.data(), static_cast<size_t>(copied) < capacity ? copied : capacity);
    return true;
  }

  // SB_GETPARTS with no array returns only the number of parts.
  int32_t StatusBarPartCount(WindowId bar) override {
    return Answer(SendMessageA(Handle(bar), SB_GETPARTS, 0, 0));
  }
  bool StatusBarPartText(WindowId bar, int32_t part, size_t limit, std::string& text) override {
    // The status bar writes into memory of its own process: the system does not carry this
    // message's text across processes.
    return HostWindowSystem().SendForRemoteText(bar, SB_GETTEXTA, static_cast<WPARAM>(part),
                                                limit, text);
  }
};

}  // namespace

// A function-local static: built on the first call and shared by every caller after that.
ControlSystem& HostControlSystem() {
  static Win32ControlSystem controls;
  return controls;
}

}  // namespace tavrix
