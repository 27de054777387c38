#pragma once
// The script's variables: one global scope for the life of the program and a stack of local
// scopes, one per running user function. Names are case-insensitive.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/variant.h"

namespace tavrix {

// Which scopes an operation looks in or writes to.
enum class ScopeSelector : int32_t { Auto = 0, Local = 1, Global = 2 };

class VariableTable {
 public:
  // Auto and Local write to the current local scope when a function is running, otherwise to
  // the global scope; Global always to the global scope. An existing variable receives a deep
  // copy of the value (through a reference entry, its target does); a new one is made.
  // Returns the variable written.
  Variant& Assign(std::string_view name, Variant value, ScopeSelector scope);
  // Makes `name` in the current local scope refer to `target`, which is owned elsewhere and
  // must outlive the scope unless `owner` (an array element's shared ownership) keeps it
  // alive. False without a local scope or without a target.
  bool AssignReference(std::string_view name, Variant* target,
                       std::shared_ptr<Variant> owner = nullptr);

  // Auto: the current local scope first, then the global one. Local: the current local scope
  // when one exists, otherwise the global one. Global: the global scope only. The scopes of
  // calling functions are never searched. A variable's address stays the same for as long as
  // its scope lives.
  Variant* Find(std::string_view name, ScopeSelector scope);
  // -1 when the name is in the current local scope, 1 when in the global scope, 0 otherwise.
  int FindScope(std::string_view name) const;
  // Every global variable (references resolved) with its upper-case name, in name order.
  std::vector<std::pair<std::string_view, const Variant*>> GlobalsByName() const;

  // Changes whenever a name could come to mean another variable: a variable added, a
  // reference entry bound, a scope pushed or popped. While it stays the same, what `Find`
  // gave for a name is still the answer.
  uint64_t BindingsVersion() const { return bindingsVersion_; }

  void PushScope();
  // Drops the current local scope with every variable it owns; the targets of its reference
  // entries stay untouched. Does nothing without a local scope.
  void PopScope();
  size_t LocalDepth() const { return localDepth_; }

 private:
  struct Entry {
    Variant value;                // the variable, unless this is a reference entry
    Variant* referent = nullptr;  // the target of a reference entry
    std::shared_ptr<Variant> owner;  // keeps an array element referred to alive
    Variant& Target() { return referent ? *referent : value; }
  };

  // Hashing and comparison that ignore ASCII case, so that a lookup needs no upper-cased copy.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
  };
  // Keyed by the upper-case name. Entries are nodes: adding a variable never moves another.
  using Scope = std::unordered_map<std::string, Entry, NameHash, NameEqual>;

  Scope* CurrentLocal() { return localDepth_ > 0 ? &locals_[localDepth_ - 1] : nullptr; }
  const Scope* CurrentLocal() const {
    return localDepth_ > 0 ? &locals_[localDepth_ - 1] : nullptr;
  }
  static Entry* FindIn(Scope& scope, std::string_view name);
  Entry& FindOrAdd(Scope& scope, std::string_view name);

  Scope global_;
  // Scopes below localDepth_ are active; popped ones are kept empty for the next call.
  // A deque never moves its scopes, so reference entries into callers' scopes stay valid.
  std::deque<Scope> locals_;
  size_t localDepth_ = 0;
  uint64_t bindingsVersion_ = 1;
};

}  // namespace tavrix
