#pragma once
// The built-in functions as the engine knows them: a table of names, argument bounds and
// handlers that the program hands to the engine when it makes it. The engine finds a built-in
// by name only here and never names one itself.

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/variant.h"

namespace tavrix {

class BuiltinContext;

// A handler's view of its arguments: reading beyond the count gives a fresh Number 0.
class BuiltinArguments {
 public:
  explicit BuiltinArguments(const std::vector<Variant>& values) : values_(values) {}
  size_t Count() const { return values_.size(); }
  const Variant& operator[](size_t index) const {
    static const Variant kMissing;
    return index < values_.size() ? values_[index] : kMissing;
  }

 private:
  const std::vector<Variant>& values_;
};

// 0 when the call completed (succeeded or not), 1 after a fatal error was reported.
using BuiltinHandler = int (*)(BuiltinContext& context, const BuiltinArguments& arguments,
                               Variant& result);

struct BuiltinEntry {
  std::string_view name;  // upper case, as matched
  uint8_t minParams;
  uint8_t maxParams;  // 255: any number up to 255
  BuiltinHandler handler;
};

// The table handed to the engine, with its names indexed. A function token carries the index
// of its entry.
class BuiltinRegistry {
 public:
  explicit BuiltinRegistry(std::span<const BuiltinEntry> table);

  // Index of the entry named exactly `upperName`, or -1.
  int Find(std::string_view upperName) const;
  const BuiltinEntry& Entry(int index) const { return table_[static_cast<size_t>(index)]; }
  std::span<const BuiltinEntry> Entries() const { return table_; }

 private:
  std::span<const BuiltinEntry> table_;
  std::unordered_map<std::string_view, int> byName_;
};

}  // namespace tavrix
