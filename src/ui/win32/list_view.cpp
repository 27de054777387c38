/*
 * Wraps list-view messages: appending a column after the header's existing ones, reading the first
 * selected row, and moving the selection onto a single row.
 */
#include "ui/win32/list_view.h"

#include <commctrl.h>

namespace tavrix {

void AddListColumn(HWND list, const char* title, int width) {
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  // The new column goes at index count, so with 3 columns it becomes column 3, the last; a list
  // without a header gives 0.
  int count = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  LVCOLUMNA column = {};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.pszText = const_cast<char*>(title);
  column.cx = width;
  column.iSubItem = count;
  SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(count),
               reinterpret_cast<LPARAM>(&column));
}

int ListSelection(HWND list) {
  return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                       MAKELPARAM(LVNI_SELECTED, 0)));
}

void ShowListSelection(HWND list, int row) {
  LVITEMA state = {};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = 0;
  // Item index -1 applies the cleared state to every row, so the row selected next is the only
  // selected one.
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
  if (row < 0) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
  SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

}  // namespace tavrix
