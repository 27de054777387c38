#pragma once
// The fields the editor's pages share: counts typed or spun within a range, and fixed
// option lists.

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/robot_editor.h"

namespace tavrix {

// Gives the up-down control `spin` (whose buddy is the count's edit) its range and puts the
// count at the lowest value.
void SetUpCountField(HWND spin, CountRange range);
// The count in `edit`: its leading integer kept within the range. A typed count outside the
// range is corrected in the field too, so that the user sees the count used.
int32_t ReadCountField(HWND edit, CountRange range);

// Fills a drop-down list with `options` and chooses the first.
void FillOptionList(HWND combo, std::span<const std::string_view> options);

}  // namespace tavrix
