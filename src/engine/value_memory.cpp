/*
 * Keeps process-wide atomic counters, read and written with relaxed ordering, for array bytes held
 * and for the array and text limits. A reservation or a text length past its limit throws
 * std::bad_alloc.
 */
#include "engine/value_memory.h"

#include <atomic>
#include <new>

namespace tavrix {

namespace {

std::atomic<int64_t> arrayBytesInUse{0};
std::atomic<int64_t> arrayLimit{ValueMemory::kDefaultLimit};
std::atomic<int64_t> textLimit{ValueMemory::kDefaultLimit};

}  // namespace

void ValueMemory::ReserveArrayBytes(int64_t bytes) {
  // The add comes first and is undone on excess: with a limit of 100 and 90 held, reserving 20
  // reaches 110, so it throws and 90 stays held.
  const int64_t held = arrayBytesInUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  if (held > arrayLimit.load(std::memory_order_relaxed)) {
    arrayBytesInUse.fetch_sub(bytes, std::memory_order_relaxed);
    throw std::bad_alloc();
  }
}

void ValueMemory::ReleaseArrayBytes(int64_t bytes) {
  arrayBytesInUse.fetch_sub(bytes, std::memory_order_relaxed);
}

int64_t ValueMemory::ArrayBytesInUse() { return arrayBytesInUse.load(std::memory_order_relaxed); }

void ValueMemory::CheckTextLength(size_t length) {
  if (static_cast<uint64_t>(length) > static_cast<uint64_t>(TextLimit())) throw std::bad_alloc();
}

int64_t ValueMemory::ArrayLimit() { return arrayLimit.load(std::memory_order_relaxed); }

void ValueMemory::SetArrayLimit(int64_t bytes) {
  arrayLimit.store(bytes, std::memory_order_relaxed);
}

int64_t ValueMemory::TextLimit() { return textLimit.load(std::memory_order_relaxed); }

void ValueMemory::SetTextLimit(int64_t length) {
  textLimit.store(length, std::memory_order_relaxed);
}

}  // namespace tavrix
