#pragma once
// Bounds on the memory that script values take in this process. Arrays are built of many small
// allocations, so running out of real memory would fail whichever thread asked next (a
// window's, the system's) and end the program; refusing an array's growth before the heap is
// spent lets the run end with a report instead. Text grows by one allocation at a time, which
// fails cleanly on its own in the 32-bit program; its bound is for builds that never fail an
// allocation but must still stop a script that doubles its text without end.
//
// Passing a bound throws std::bad_alloc, as the allocator does when memory runs out, so that
// the run loop treats both alike.

#include <cstddef>
#include <cstdint>

namespace tavrix {

class ValueMemory {
 public:
  // Half the 32-bit address space, scaled by the pointer width, so that a script reaches the
  // bounds at about the same sizes in every build.
  static constexpr int64_t kDefaultLimit = int64_t{256} * 1024 * 1024 * sizeof(void*);

  // Counts `bytes` of array storage as held; throws, counting nothing, when that would pass
  // the array limit.
  static void ReserveArrayBytes(int64_t bytes);
  static void ReleaseArrayBytes(int64_t bytes);
  static int64_t ArrayBytesInUse();

  // Throws when a text of `length` characters would pass the text limit.
  static void CheckTextLength(size_t length);

  // For a harness or test that must meet the bounds sooner; what is held stays held.
  static int64_t ArrayLimit();
  static void SetArrayLimit(int64_t bytes);
  static int64_t TextLimit();
  static void SetTextLimit(int64_t length);
};

}  // namespace tavrix
