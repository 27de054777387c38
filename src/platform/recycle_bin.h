#pragma once
// The recycle bin. Each build links exactly one implementation: win32/recycle_bin.cpp (the
// shell's file operation and its empty-bin function) or posix/recycle_bin.cpp (the native build
// has no recycle bin: every request fails and nothing is deleted).

#include <string>

namespace tavrix {

// Moves every file and folder the absolute pattern names to the recycle bin without asking
// anyone. False when nothing matched or any item could not be moved.
bool RecycleItems(const std::string& pattern);

// Empties the bin of the drive with this root, or every bin for an empty root, without asking
// anyone. False when the system lacks the function or refused.
bool EmptyRecycleBin(const std::string& root);

}  // namespace tavrix
