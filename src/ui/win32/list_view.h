#pragma once
// Small helpers for report-style list views.

#include <windows.h>

namespace tavrix {

// Appends a column with a title and a width in pixels.
void AddListColumn(HWND list, const char* title, int width);
// The selected row, -1 when none is.
int ListSelection(HWND list);
// Selects and focuses `row` alone and scrolls it into view; -1 clears the selection.
void ShowListSelection(HWND list, int row);

}  // namespace tavrix
