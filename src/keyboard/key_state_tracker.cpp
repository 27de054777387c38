#include "keyboard/key_state_tracker.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace tavrix {
namespace {

// What a send asks about: the modifiers it lets go of before a key (Shift, Ctrl, Alt, left
// Win) and the lock keys it switches.
constexpr std::array<uint8_t, 7> kAskedKeys = {16, 17, 18, 91, 20, 144, 145};

bool IsLockKey(uint8_t virtualKey) {
  return virtualKey == 20 || virtualKey == 144 || virtualKey == 145;
}

// A modifier and its left and right keys.
struct ModifierFamily {
  uint8_t either;
  uint8_t left;
  uint8_t right;
};
constexpr ModifierFamily kModifierFamilies[] = {{16, 160, 161}, {17, 162, 163}, {18, 164, 165}};

const ModifierFamily* FamilyOf(uint8_t virtualKey) {
  for (const ModifierFamily& family : kModifierFamilies) {
    if (virtualKey == family.either || virtualKey == family.left || virtualKey == family.right) {
      return &family;
    }
  }
  return nullptr;
}

}  // namespace

bool KeyStateTracker::IsDown(const KeyboardInput& keyboard, uint8_t virtualKey) {
  if (!downKnown_[virtualKey]) Read(keyboard, virtualKey);
  return down_[virtualKey];
}

bool KeyStateTracker::IsToggled(const KeyboardInput& keyboard, uint8_t virtualKey) {
  if (!toggleKnown_[virtualKey]) Read(keyboard, virtualKey);
  return toggled_[virtualKey];
}

void KeyStateTracker::Read(const KeyboardInput& keyboard, uint8_t virtualKey) {
  std::array<uint8_t, kAskedKeys.size() + 1> keys{};
  std::copy(kAskedKeys.begin(), kAskedKeys.end(), keys.begin());
  size_t count = kAskedKeys.size();
  if (std::find(kAskedKeys.begin(), kAskedKeys.end(), virtualKey) == kAskedKeys.end()) {
    keys[count++] = virtualKey;
  }
  const std::span<const uint8_t> readKeys(keys.data(), count);
  const KeyStates states = keyboard.ReadKeyStates(readKeys);
  // A known key is as the system has it; only the others take the new reading, so that what
  // this sender pressed itself stays known as its own.
  for (const uint8_t key : readKeys) {
    if (!downKnown_[key]) {
      downKnown_[key] = true;
      down_[key] = states.down[key];
      pressedHere_[key] = false;
    }
    if (!toggleKnown_[key]) {
      toggleKnown_[key] = true;
      toggled_[key] = states.toggled[key];
    }
  }
}

void KeyStateTracker::Injected(const KeyInjection& key) {
  if (!key.release) FollowToggle(key.virtualKey);
  FollowDown(key.virtualKey, key.release);
  ForgetModifierSides(key.virtualKey, key.release);
}

void KeyStateTracker::Forget() {
  downKnown_.reset();
  toggleKnown_.reset();
  pressedHere_.reset();
}

void KeyStateTracker::FollowToggle(uint8_t virtualKey) {
  // A lock key's toggle changes when it goes down from up; any other key's toggle, and a lock
  // key's when it was not known to be up, is read again.
  const bool upBefore = downKnown_[virtualKey] && !down_[virtualKey];
  if (IsLockKey(virtualKey) && toggleKnown_[virtualKey] && upBefore) {
    toggled_.flip(virtualKey);
  } else {
    toggleKnown_[virtualKey] = false;
  }
}

void KeyStateTracker::FollowDown(uint8_t virtualKey, bool release) {
  if (!release) {
    if (downKnown_[virtualKey] && !down_[virtualKey]) pressedHere_[virtualKey] = true;
    downKnown_[virtualKey] = true;
    down_[virtualKey] = true;
    return;
  }
  // A key let go of is up, unless someone else held it down before this sender pressed it.
  if (downKnown_[virtualKey] && (pressedHere_[virtualKey] || !down_[virtualKey])) {
    down_[virtualKey] = false;
    pressedHere_[virtualKey] = false;
  } else {
    ForgetDown(virtualKey);
  }
}

void KeyStateTracker::ForgetDown(uint8_t virtualKey) {
  downKnown_[virtualKey] = false;
  pressedHere_[virtualKey] = false;
}

void KeyStateTracker::ForgetModifierSides(uint8_t virtualKey, bool release) {
  const ModifierFamily* family = FamilyOf(virtualKey);
  if (family == nullptr) return;
  for (const uint8_t key : {family->either, family->left, family->right}) {
    // Only the modifier itself is followed, and only through its own events: a side named
    // in an event may be taken by the system for the other one.
    const bool followed = key == virtualKey && key == family->either;
    if (!followed) ForgetDown(key);
    if (!release) toggleKnown_[key] = false;
  }
}

}  // namespace tavrix
