#include "engine/builtin_registry.h"

namespace tavrix {

BuiltinRegistry::BuiltinRegistry(std::span<const BuiltinEntry> table) : table_(table) {
  // Indexed once: every word of every script line is looked up here.
  byName_.reserve(table.size());
  for (size_t i = 0; i < table.size(); ++i) byName_.emplace(table[i].name, static_cast<int>(i));
}

int BuiltinRegistry::Find(std::string_view upperName) const {
  auto found = byName_.find(upperName);
  return found == byName_.end() ? -1 : found->second;
}

}  // namespace tavrix
