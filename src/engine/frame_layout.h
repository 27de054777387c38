#pragma once
// The slots of a user function's local scope, fixed when the script is prepared: its
// parameters first, then every other name its lines use. A name the layout lacks (one made by
// name at run time, or met in lines reached by a jump) still gets a local variable, kept
// beside the slots.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tavrix {

class FrameLayout {
 public:
  // A layout without slots, for scopes whose names are only known at run time.
  FrameLayout() : FrameLayout({}, {}) {}
  // Names are interned name numbers. Parameter i is bound into slot i; a name given twice as
  // a parameter has the slot of its first one, into which the later ones are settled in
  // order when the scope is entered (see Duplicates).
  FrameLayout(std::span<const int32_t> parameters, std::span<const int32_t> names);
  FrameLayout(const FrameLayout&) = delete;
  FrameLayout& operator=(const FrameLayout&) = delete;
  FrameLayout(FrameLayout&&) = default;
  FrameLayout& operator=(FrameLayout&&) = default;

  // The slot of a name, or -1.
  int32_t SlotOf(int32_t name) const;
  int32_t SlotCount() const { return slotCount_; }
  // (parameter slot, slot of its name) for each parameter whose name an earlier one has, in
  // parameter order.
  const std::vector<std::pair<int32_t, int32_t>>& Duplicates() const { return duplicates_; }
  // Different for every layout made in the program's life, so that a remembered slot is never
  // taken for a slot of another layout.
  uint32_t Key() const { return key_; }

 private:
  uint32_t key_;
  int32_t slotCount_ = 0;
  std::vector<std::pair<int32_t, int32_t>> slots_;  // (name, slot), by name
  std::vector<std::pair<int32_t, int32_t>> duplicates_;
};

}  // namespace tavrix
