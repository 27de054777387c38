#include "engine/variable_table.h"

#include <algorithm>

namespace tavrix {
namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

}  // namespace

size_t VariableTable::NameHash::operator()(std::string_view name) const {
  // FNV-1a over the upper-case bytes.
  uint64_t hash = 14695981039346656037ull;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(UpperAscii(c));
    hash *= 1099511628211ull;
  }
  return static_cast<size_t>(hash ^ (hash >> 32));
}

bool VariableTable::NameEqual::operator()(std::string_view left, std::string_view right) const {
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i) {
    if (UpperAscii(left[i]) != UpperAscii(right[i])) return false;
  }
  return true;
}

VariableTable::Entry* VariableTable::FindIn(Scope& scope, std::string_view name) {
  auto found = scope.find(name);
  return found == scope.end() ? nullptr : &found->second;
}

VariableTable::Entry& VariableTable::FindOrAdd(Scope& scope, std::string_view name) {
  auto found = scope.find(name);
  if (found != scope.end()) return found->second;
  ++bindingsVersion_;
  return scope.try_emplace(UpperName(name)).first->second;
}

Variant& VariableTable::Assign(std::string_view name, Variant value, ScopeSelector scope) {
  Scope* local = CurrentLocal();
  Scope& chosen = scope != ScopeSelector::Global && local ? *local : global_;
  Variant& variable = FindOrAdd(chosen, name).Target();
  // `value` is already this call's own copy, so moving it in is the deep copy.
  variable = std::move(value);
  return variable;
}

bool VariableTable::AssignReference(std::string_view name, Variant* target,
                                     std::shared_ptr<Variant> owner) {
  Scope* local = CurrentLocal();
  if (!local || !target) return false;
  Entry& entry = FindOrAdd(*local, name);
  ++bindingsVersion_;
  if (target == &entry.value) {
    entry.referent = nullptr;  // a variable referring to itself is just the variable
    return true;
  }
  // The entry's own Variant stays where it is, released, in case something still points at it.
  entry.value.SetNumber(0);
  entry.referent = target;
  entry.owner = std::move(owner);
  return true;
}

Variant* VariableTable::Find(std::string_view name, ScopeSelector scope) {
  Scope* local = CurrentLocal();
  Entry* entry = nullptr;
  if (scope != ScopeSelector::Global && local) entry = FindIn(*local, name);
  if (!entry && (scope == ScopeSelector::Global || scope == ScopeSelector::Auto || !local)) {
    entry = FindIn(global_, name);
  }
  return entry ? &entry->Target() : nullptr;
}

int VariableTable::FindScope(std::string_view name) const {
  const Scope* local = CurrentLocal();
  if (local && local->find(name) != local->end()) return -1;
  return global_.find(name) != global_.end() ? 1 : 0;
}

std::vector<std::pair<std::string_view, const Variant*>> VariableTable::GlobalsByName() const {
  std::vector<std::pair<std::string_view, const Variant*>> globals;
  globals.reserve(global_.size());
  for (const auto& [name, entry] : global_) {
    globals.emplace_back(name, entry.referent ? entry.referent : &entry.value);
  }
  std::sort(globals.begin(), globals.end());
  return globals;
}

void VariableTable::PushScope() {
  if (localDepth_ == locals_.size()) locals_.emplace_back();
  ++localDepth_;
  ++bindingsVersion_;
}

void VariableTable::PopScope() {
  if (localDepth_ == 0) return;
  locals_[--localDepth_].clear();
  ++bindingsVersion_;
}

}  // namespace tavrix
