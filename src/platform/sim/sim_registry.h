/*
 * Keeps one tree of SimKey nodes for each RegistryRoot and walks it one path component at a time.
 * Find stops at the first missing step, while Create makes each missing step as it goes. Names in
 * both maps are ordered by CaseLess, so "Run" and "RUN" reach the same entry, and enumeration by
 * index follows that sorted order. A key name with a non-empty computer makes every call return
 * kKeyMissing. WriteValue builds the key path itself, so no CreateKey call is needed first.
 */
#pragma once
// A registry held in memory, for tests: one tree per root, names compared without regard to
// case and enumerated in sorted order. Remote computers cannot be reached.

#include <map>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace tavrix {

class SimRegistry final : public Registry {
 public:
  RegistryStatus ReadValue(const RegistryKeyName& key, const std::string& valueName,
                           RegistryValue& value) override {
    const SimKey* found = Find(key);
    // A missing key and a missing value give different statuses, so callers can tell which part of
    // the name failed.
    if (!found) return RegistryStatus::kKeyMissing;
    auto entry = found->values.find(valueName);
    if (entry == found->values.end()) return RegistryStatus::kItemMissing;
    value = entry->second;
    return RegistryStatus::kDone;
  }
  RegistryStatus CreateKey(const RegistryKeyName& key) override {
    // Create fails only for a remote computer, so creating a key that already exists also gives
    // kDone.
    return Create(key) ? RegistryStatus::kDone : RegistryStatus::kKeyMissing;
  }
  RegistryStatus WriteValue(const RegistryKeyName& key, const std::string& valueName,
                            const RegistryValue& value) override {
    SimKey* created = Create(key);
    if (!created) return RegistryStatus::kKeyMissing;
    // A name that differs only in case replaces the existing value, and the map keeps the spelling
    // it first stored.
    created->values[valueName] = value;
    return RegistryStatus::kDone;
  }
  RegistryStatus DeleteKey(const RegistryKeyName& key) override {
    if (!Find(key)) return RegistryStatus::kKeyMissing;
    std::vector<std::string> parts = Components(key.subkey);
    // An empty subkey, or one made only of backslashes, names the root itself, and deleting a root
    // is refused.
    if (parts.empty()) return RegistryStatus::kFailed;  // a root stays
    const std::string last = parts.back();
    parts.pop_back();
    SimKey* parent = &roots_[key.root];
    // The Find check above proved that every step exists, so find cannot return end here. Erasing
    // the last entry removes its whole subtree, because each SimKey owns its child keys.
    for (const std::string& part : parts) parent = &parent->subkeys.find(part)->second;
    parent->subkeys.erase(last);
    return RegistryStatus::kDone;
  }
  RegistryStatus DeleteValue(const RegistryKeyName& key, const std::string& valueName) override {
    SimKey* found = Find(key);
    if (!found) return RegistryStatus::kKeyMissing;
    // erase returns the number of entries removed, so a missing value gives kFailed while a
    // missing key gives kKeyMissing.
    return found->values.erase(valueName) ? RegistryStatus::kDone : RegistryStatus::kFailed;
  }
  RegistryStatus SubkeyName(const RegistryKeyName& key, unsigned long index,
                            std::string& name) override {
    const SimKey* found = Find(key);
    if (!found) return RegistryStatus::kKeyMissing;
    return NameAt(found->subkeys, index, name);
  }
  RegistryStatus ValueName(const RegistryKeyName& key, unsigned long index,
                           std::string& name) override {
    const SimKey* found = Find(key);
    if (!found) return RegistryStatus::kKeyMissing;
    return NameAt(found->values, index, name);
  }

 private:
  struct CaseLess {
    bool operator()(std::string_view a, std::string_view b) const {
      // Only the ASCII letters A to Z are folded to lower case; every other byte is compared as it
      // is.
      auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
      for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]);
      }
      // When one name is a prefix of the other, the shorter one sorts first, so "Run" comes before
      // "RunOnce". Names of equal length that match letter for letter are not less in either
      // direction, so the map treats them as one key.
      return a.size() < b.size();
    }
  };
  struct SimKey {
    std::map<std::string, SimKey, CaseLess> subkeys;
    std::map<std::string, RegistryValue, CaseLess> values;
  };

  static std::vector<std::string> Components(const std::string& subkey) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < subkey.size()) {
      size_t end = subkey.find('\\', start);
      if (end == std::string::npos) end = subkey.size();
      // Empty pieces are skipped, so "\\A\\\\B\\" splits into {"A", "B"} and "" splits into
      // nothing.
      if (end > start) parts.push_back(subkey.substr(start, end - start));
      start = end + 1;
    }
    return parts;
  }
  SimKey* Find(const RegistryKeyName& key) {
    if (!key.computer.empty()) return nullptr;
    // operator[] adds an empty root the first time it is used, so every root can be read without
    // any setup.
    SimKey* current = &roots_[key.root];
    for (const std::string& part : Components(key.subkey)) {
      auto next = current->subkeys.find(part);
      if (next == current->subkeys.end()) return nullptr;
      current = &next->second;
    }
    return current;
  }
  SimKey* Create(const RegistryKeyName& key) {
    if (!key.computer.empty()) return nullptr;
    SimKey* current = &roots_[key.root];
    // operator[] inserts each missing component as an empty key, so the whole path exists
    // afterwards.
    for (const std::string& part : Components(key.subkey)) current = &current->subkeys[part];
    return current;
  }
  template <typename Map>
  static RegistryStatus NameAt(const Map& map, unsigned long index, std::string& name) {
    if (index >= map.size()) return RegistryStatus::kItemMissing;
    auto entry = map.begin();
    // The index counts in sorted order. For subkeys "beta" and "Alpha", index 0 gives "Alpha" and
    // index 2 gives kItemMissing.
    std::advance(entry, index);
    name = entry->first;
    return RegistryStatus::kDone;
  }

  std::map<RegistryRoot, SimKey> roots_;
};

}  // namespace tavrix
