#pragma once
// The open blocks of the run, one stack per kind, and what completed scans learned about
// each block's partner lines.

#include <cstdint>

#include "engine/block_partner_cache.h"
#include "engine/block_stack.h"

namespace tavrix {

struct BlockControl {
  // The stacks' depths, as a nested execution finds them and leaves them.
  struct Depths {
    int32_t ifs = 0;
    int32_t loops = 0;
    int32_t selects = 0;
  };
  Depths Depth() const { return {ifs.Depth(), loops.Depth(), selects.Depth()}; }
  void PopTo(const Depths& depths) {
    ifs.PopTo(depths.ifs);
    loops.PopTo(depths.loops);
    selects.PopTo(depths.selects);
  }

  BlockStack ifs;
  BlockStack loops;
  BlockStack selects;
  BlockPartnerCache partners;
};

}  // namespace tavrix
