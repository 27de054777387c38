#pragma once
// Where a variable name stands in a line: its interned number, found once, and the slot it
// last had in a function's frame, so that a line run again needs no name lookup.

#include <cstdint>

namespace tavrix {

struct VariableSite {
  int32_t name = -1;        // -1 until the name is first looked up
  uint32_t layoutKey = 0;   // the frame layout `slot` belongs to; 0: none yet
  int32_t slot = -1;        // -1: the layout has no slot for the name
};

}  // namespace tavrix
