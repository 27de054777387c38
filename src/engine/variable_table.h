#pragma once
// The script's variables: one global scope for the life of the program and a stack of local
// scopes, one per running user function. Names are case-insensitive and interned: globals
// sit in a stable array by name number, and a function's locals in the slots of its frame.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/frame_layout.h"
#include "engine/variable_site.h"
#include "engine/variant.h"

namespace tavrix {

// Which scopes an operation looks in or writes to.
enum class ScopeSelector : int32_t { Auto = 0, Local = 1, Global = 2 };

class VariableTable {
 public:
  VariableTable() = default;
  VariableTable(const VariableTable&) = delete;
  VariableTable& operator=(const VariableTable&) = delete;
  // Only between runs: no scope may be open.
  VariableTable(VariableTable&&) = default;
  VariableTable& operator=(VariableTable&&) = default;

  // The number of a name (any case), made on first use. Numbers live as long as the table.
  int32_t Intern(std::string_view name);

  // Auto and Local write to the current local scope when a function is running, otherwise to
  // the global scope; Global always to the global scope. An existing variable receives a deep
  // copy of the value (through a reference entry, its target does); a new one is made.
  // Returns the variable written.
  Variant& Assign(VariableSite& site, Variant value, ScopeSelector scope);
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
  Variant* Find(VariableSite& site, ScopeSelector scope) {
    if (current_ == nullptr || scope == ScopeSelector::Global) {
      Entry& global = GlobalEntry(site.name);
      return global.exists ? &global.value : nullptr;
    }
    // A slot of the running function, where this site found it last time.
    if (site.slot >= 0 && site.layoutKey == current_->layout->Key()) {
      Entry& local = current_->slots[site.slot];
      if (local.exists) return &local.Target();
    }
    return FindFromLocal(site, scope);
  }
  Variant* Find(std::string_view name, ScopeSelector scope);
  // -1 when the name is in the current local scope, 1 when in the global scope, 0 otherwise.
  int FindScope(std::string_view name);
  // Every global variable (references resolved) with its upper-case name, in name order.
  std::vector<std::pair<std::string_view, const Variant*>> GlobalsByName() const;

  // A call's scope is opened before its arguments are known, bound slot by slot while the
  // caller's scope is still the current one, and entered once all are bound. Scopes are
  // opened and left last in, first out. Opening returns the scope's number.
  // Inline, as binding and entering are: every user function call does all three.
  size_t OpenScope(const FrameLayout& layout) {
    if (openScopes_ == frames_.size()) frames_.push_back(std::make_unique<Frame>());
    Frame& frame = *frames_[openScopes_];
    frame.layout = &layout;
    const auto slotCount = static_cast<size_t>(layout.SlotCount());
    if (frame.slots.size() < slotCount) frame.slots.resize(slotCount);
    return openScopes_++;
  }
  // Slot `slot` of an opened scope as a variable of its own, or as a reference to `target`.
  Variant& BindSlot(size_t scope, int32_t slot) {
    Entry& entry = frames_[scope]->slots[slot];
    entry.exists = true;
    return entry.Target();
  }
  void BindSlotReference(size_t scope, int32_t slot, Variant* target,
                         std::shared_ptr<Variant> owner);
  void EnterScope(size_t scope) {
    Frame& frame = *frames_[scope];
    if (!frame.layout->Duplicates().empty()) BindDuplicates(frame);
    frame.caller = current_;
    current_ = &frame;
  }
  // Drops the last opened scope, entered or not, with every variable it owns; the targets of
  // its reference entries stay untouched.
  void LeaveScope(size_t scope);

  // A scope whose names are only known at run time, opened and entered at once.
  void PushScope() { EnterScope(OpenScope(runTimeNames_)); }
  // Leaves the last opened scope; does nothing without one.
  void PopScope();
  size_t LocalDepth() const { return openScopes_; }

 private:
  struct Entry {
    Variant value;                // the variable, unless this is a reference entry
    Variant* referent = nullptr;  // the target of a reference entry
    std::shared_ptr<Variant> owner;  // keeps an array element referred to alive
    bool exists = false;
    Variant& Target() { return referent ? *referent : value; }
    void Clear();
    void Refer(Variant* target, std::shared_ptr<Variant> keeper);
  };

  struct Frame {
    const FrameLayout* layout = nullptr;
    Frame* caller = nullptr;         // the scope that was current when this one was entered
    std::vector<Entry> slots;        // at least the layout's slot count; free ones cleared
    // Names the layout has no slot for. Nodes: adding a variable never moves another.
    std::unordered_map<int32_t, Entry> others;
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

  // Globals in chunks that never move, found by shift and mask: a global is read on every turn
  // of a loop outside functions.
  static constexpr int32_t kGlobalChunkBits = 8;
  static constexpr int32_t kGlobalChunkSize = 1 << kGlobalChunkBits;
  Entry& GlobalEntry(int32_t number) {
    return globalChunks_[number >> kGlobalChunkBits][number & (kGlobalChunkSize - 1)];
  }
  const Entry& GlobalEntry(int32_t number) const {
    return globalChunks_[number >> kGlobalChunkBits][number & (kGlobalChunkSize - 1)];
  }
  // Find while a function runs and the scope is not Global.
  Variant* FindFromLocal(VariableSite& site, ScopeSelector scope);
  // The number of a name already interned, or -1.
  int32_t NameNumber(std::string_view name) const;
  // The local entry of a name in `frame`, made (not yet existing) when `make` is set;
  // otherwise nullptr when it has none.
  Entry* LocalEntry(Frame& frame, VariableSite& site, bool make);
  Entry& EntryFor(VariableSite& site, ScopeSelector scope);
  // A later parameter of the same name binds after the earlier ones, as one variable.
  void BindDuplicates(Frame& frame);

  std::unordered_map<std::string, int32_t, NameHash, NameEqual> numbers_;
  std::deque<std::string> names_;  // upper case, by number
  // By name number, in chunks of kGlobalChunkSize.
  std::vector<std::unique_ptr<Entry[]>> globalChunks_;
  // Frames below openScopes_ are open; later ones are kept cleared for the next call. Each
  // frame has its own place, so reference entries into callers' slots stay valid.
  std::vector<std::unique_ptr<Frame>> frames_;
  size_t openScopes_ = 0;
  Frame* current_ = nullptr;
  FrameLayout runTimeNames_;
};

}  // namespace tavrix
