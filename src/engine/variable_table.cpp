/*
 * Implements the variable table. Names are interned once as upper-case numbers. Globals live in
 * fixed chunks indexed by number, and each call's locals live in a frame's slots or in its
 * overflow map. An Entry holds either its own value or a reference to a Variant elsewhere, and
 * Target picks whichever applies, so reads and writes pass through references alike. A
 * VariableSite carries the name number and caches the slot it found under the last frame layout it
 * met.
 */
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
  // Folding the high half into the low keeps all 64 bits in play where size_t is 32 bits. Case is
  // ignored here to match NameEqual.
  return static_cast<size_t>(hash ^ (hash >> 32));
}

bool VariableTable::NameEqual::operator()(std::string_view left, std::string_view right) const {
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i) {
    if (UpperAscii(left[i]) != UpperAscii(right[i])) return false;
  }
  return true;
}

void VariableTable::Entry::Clear() {
  value.SetNumber(0);
  referent = nullptr;
  owner.reset();
  exists = false;
}

void VariableTable::Entry::Refer(Variant* target, std::shared_ptr<Variant> keeper) {
  exists = true;
  if (target == &value) {
    referent = nullptr;  // a variable referring to itself is just the variable
    owner.reset();
    return;
  }
  // The entry's own Variant stays where it is, released, in case something still points at it.
  value.SetNumber(0);
  referent = target;
  owner = std::move(keeper);
}

int32_t VariableTable::Intern(std::string_view name) {
  if (auto found = numbers_.find(name); found != numbers_.end()) return found->second;
  const auto number = static_cast<int32_t>(names_.size());
  names_.push_back(UpperName(name));
  // A chunk of 256 entries is added whenever the number starts a new one (0, 256, 512 and so on),
  // so GlobalEntry never indexes past the chunks.
  if (number % kGlobalChunkSize == 0) {
    globalChunks_.push_back(std::make_unique<Entry[]>(kGlobalChunkSize));
  }
  // The map's key is a copy of the upper-case name, and lookups in any case find it.
  numbers_.emplace(names_.back(), number);
  return number;
}

int32_t VariableTable::NameNumber(std::string_view name) const {
  auto found = numbers_.find(name);
  return found == numbers_.end() ? -1 : found->second;
}

VariableTable::Entry* VariableTable::LocalEntry(Frame& frame, VariableSite& site, bool make) {
  // The cached slot is trusted only for the layout it was found in; a different layout re-resolves
  // it. A name without a slot falls to the `others` map, and is made there only when `make` is
  // set.
  if (site.layoutKey != frame.layout->Key()) {
    site.layoutKey = frame.layout->Key();
    site.slot = frame.layout->SlotOf(site.name);
  }
  if (site.slot >= 0) return &frame.slots[site.slot];
  if (make) return &frame.others[site.name];
  auto found = frame.others.find(site.name);
  return found == frame.others.end() ? nullptr : &found->second;
}

VariableTable::Entry& VariableTable::EntryFor(VariableSite& site, ScopeSelector scope) {
  if (scope != ScopeSelector::Global && current_ != nullptr) {
    return *LocalEntry(*current_, site, true);
  }
  return GlobalEntry(site.name);
}

Variant& VariableTable::Assign(VariableSite& site, Variant value, ScopeSelector scope) {
  Entry& entry = EntryFor(site, scope);
  entry.exists = true;
  // Through a reference entry, the write lands in the referred variable.
  Variant& variable = entry.Target();
  // `value` is already this call's own copy, so moving it in is the deep copy.
  variable = std::move(value);
  return variable;
}

Variant& VariableTable::Assign(std::string_view name, Variant value, ScopeSelector scope) {
  VariableSite site{Intern(name)};
  return Assign(site, std::move(value), scope);
}

bool VariableTable::AssignReference(std::string_view name, Variant* target,
                                     std::shared_ptr<Variant> owner) {
  if (current_ == nullptr || target == nullptr) return false;
  VariableSite site{Intern(name)};
  LocalEntry(*current_, site, true)->Refer(target, std::move(owner));
  return true;
}

Variant* VariableTable::FindFromLocal(VariableSite& site, ScopeSelector scope) {
  Entry* local = LocalEntry(*current_, site, false);
  // A local entry that is present but not existing, never assigned or since cleared, does not hide
  // the global of the same name.
  if (local != nullptr && local->exists) return &local->Target();
  if (scope == ScopeSelector::Local) return nullptr;
  Entry& global = GlobalEntry(site.name);
  return global.exists ? &global.value : nullptr;
}

Variant* VariableTable::Find(std::string_view name, ScopeSelector scope) {
  VariableSite site{NameNumber(name)};
  // A name never interned names no variable.
  return site.name < 0 ? nullptr : Find(site, scope);
}

int VariableTable::FindScope(std::string_view name) {
  VariableSite site{NameNumber(name)};
  // A name never interned is in no scope.
  if (site.name < 0) return 0;
  if (current_ != nullptr) {
    const Entry* local = LocalEntry(*current_, site, false);
    if (local != nullptr && local->exists) return -1;
  }
  return GlobalEntry(site.name).exists ? 1 : 0;
}

std::vector<std::pair<std::string_view, const Variant*>> VariableTable::GlobalsByName() const {
  std::vector<std::pair<std::string_view, const Variant*>> globals;
  for (size_t number = 0; number < names_.size(); ++number) {
    const Entry& global = GlobalEntry(static_cast<int32_t>(number));
    if (global.exists) globals.emplace_back(names_[number], &global.value);
  }
  // Interned names are unique, so the sort orders by name alone.
  std::sort(globals.begin(), globals.end());
  return globals;
}

void VariableTable::BindSlotReference(size_t scope, int32_t slot, Variant* target,
                                      std::shared_ptr<Variant> owner) {
  frames_[scope]->slots[slot].Refer(target, std::move(owner));
}

// For each pair, whatever was bound into the `parameter` slot, a value or a reference, moves into
// the `named` slot, and the parameter slot is then cleared.
void VariableTable::BindDuplicates(Frame& frame) {
  for (const auto& [parameter, named] : frame.layout->Duplicates()) {
    Entry& bound = frame.slots[parameter];
    Entry& variable = frame.slots[named];
    if (bound.referent != nullptr) {
      variable.Refer(bound.referent, std::move(bound.owner));
    } else {
      variable.exists = true;
      variable.Target() = std::move(bound.value);
    }
    bound.Clear();
  }
}

void VariableTable::LeaveScope(size_t scope) {
  Frame& frame = *frames_[scope];
  // A scope that was opened but never entered is not current, so current_ moves back only when
  // this frame was entered. openScopes_ drops to `scope`, leaving the frame for reuse.
  if (current_ == &frame) current_ = frame.caller;
  frame.caller = nullptr;
  const auto slotCount = static_cast<size_t>(frame.layout->SlotCount());
  for (size_t slot = 0; slot < slotCount; ++slot) frame.slots[slot].Clear();
  if (!frame.others.empty()) frame.others.clear();
  frame.layout = nullptr;
  openScopes_ = scope;
}

void VariableTable::PopScope() {
  if (openScopes_ > 0) LeaveScope(openScopes_ - 1);
}

}  // namespace tavrix
