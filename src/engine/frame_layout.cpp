/*
 * Builds a function scope's name-to-slot table: parameters take slots in order, repeated parameter
 * names are recorded as duplicates, and other names get the next free slots, all kept sorted by
 * name for binary search.
 */
#include "engine/frame_layout.h"

#include <algorithm>
#include <atomic>

namespace tavrix {
namespace {

uint32_t NextLayoutKey() {
  // Key 0 is what a name that never looked a slot up remembers.
  static std::atomic<uint32_t> last{0};
  return ++last;
}

}  // namespace

FrameLayout::FrameLayout(std::span<const int32_t> parameters, std::span<const int32_t> names)
    : key_(NextLayoutKey()), slotCount_(static_cast<int32_t>(parameters.size())) {
  for (int32_t slot = 0; slot < slotCount_; ++slot) {
    const int32_t name = parameters[slot];
    auto same = std::find_if(slots_.begin(), slots_.end(),
                             [name](const auto& entry) { return entry.first == name; });
    if (same != slots_.end()) {
      // Parameters {7, 9, 7} give slots (7,0) and (9,1) and the duplicate (2,0); slot 2 is still
      // counted, so the next new name gets slot 3.
      duplicates_.emplace_back(slot, same->second);
    } else {
      slots_.emplace_back(name, slot);
    }
  }
  std::sort(slots_.begin(), slots_.end());
  for (int32_t name : names) {
    if (SlotOf(name) >= 0) continue;
    auto place = std::lower_bound(slots_.begin(), slots_.end(), std::make_pair(name, 0));
    slots_.emplace(place, name, slotCount_++);
  }
}

int32_t FrameLayout::SlotOf(int32_t name) const {
  auto found = std::lower_bound(slots_.begin(), slots_.end(), std::make_pair(name, INT32_MIN));
  return found != slots_.end() && found->first == name ? found->second : -1;
}

}  // namespace tavrix
