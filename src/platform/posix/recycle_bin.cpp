/*
 * Recycling items and emptying the recycle bin always fail here.
 */
#include "platform/recycle_bin.h"

namespace tavrix {

bool RecycleItems(const std::string&) { return false; }
bool EmptyRecycleBin(const std::string&) { return false; }

}  // namespace tavrix
