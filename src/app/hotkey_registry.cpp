/*
 * Counts, per key specification, how many robots use each hotkey, and talks to the system only on
 * a key's first add and last drop. AddHotkey lower-cases the text, parses it against the keyboard
 * layout, takes an atom and registers it; a refusal gives the atom back and queues the text for
 * TakeRefused. Suspend withdraws everything and turns Add and Drop into no-ops until Resume
 * rebuilds the counts from the store's enabled robots.
 */
#include "app/hotkey_registry.h"

#include <utility>

#include "keyboard/hotkey_text.h"
#include "keyboard/key_spec.h"
#include "platform/ansi_text.h"

namespace tavrix {

std::string HotkeyKeySpec(const std::string& hotkeyText) {
  // Lower case, so that "m" names the M key alone rather than Shift and M.
  std::string keySpec = HotkeyToSendKeys(hotkeyText);
  AnsiLowerInPlace(keySpec);
  return keySpec;
}

HotkeyRegistry::HotkeyRegistry(SystemHotkeys& system, const KeyboardLayout& layout)
    : system_(system), layout_(layout) {}

HotkeyRegistry::~HotkeyRegistry() { DropAll(); }

void HotkeyRegistry::AddHotkey(const std::string& hotkeyText) {
  // "None" would read as the N key, as characters after a key are ignored.
  if (suspended_ || IsNoHotkey(hotkeyText)) return;
  const std::string keySpec = HotkeyKeySpec(hotkeyText);
  KeySpec key;
  if (!ParseKeySpec(keySpec, layout_, key)) return;
  Registration& registration = registrations_[keySpec];
  // The count rises even when registration then fails, so a refused key keeps an entry with atom 0
  // that later drops still count down and Withdraw skips.
  if (++registration.users > 1) return;
  registration.atom = system_.AddKeyAtom(keySpec);
  if (registration.atom != 0 &&
      system_.Register(registration.atom, key.HotkeyModifiers(), key.virtualKey)) {
    return;
  }
  // Refused: the robot stays enabled, its key does nothing, and the user hears of it once.
  if (registration.atom != 0) system_.DeleteKeyAtom(registration.atom);
  registration.atom = 0;
  // reportedKeySpecs_ is never cleared, so a key refused again after a Resume is not reported a
  // second time.
  if (reportedKeySpecs_.insert(keySpec).second) refused_.push_back(hotkeyText);
}

void HotkeyRegistry::DropHotkey(const std::string& hotkeyText) {
  if (suspended_) return;
  const auto found = registrations_.find(HotkeyKeySpec(hotkeyText));
  // The entry and its system registration stay while any other robot still counts on the key.
  if (found == registrations_.end() || --found->second.users > 0) return;
  Withdraw(found->second);
  registrations_.erase(found);
}

void HotkeyRegistry::Suspend() {
  DropAll();
  suspended_ = true;
}

void HotkeyRegistry::Resume(const RobotStore& store) {
  suspended_ = false;
  for (const StoredRobot& stored : store.Robots()) {
    if (stored.robot.Enable == 0) continue;
    AddHotkey(stored.robot.StartKey);
    AddHotkey(stored.robot.EndKey);
  }
}

void HotkeyRegistry::DropAll() {
  for (const auto& [keySpec, registration] : registrations_) Withdraw(registration);
  registrations_.clear();
}

uint32_t HotkeyRegistry::IdOf(const std::string& hotkeyText) const {
  const auto found = registrations_.find(HotkeyKeySpec(hotkeyText));
  return found == registrations_.end() ? 0 : found->second.atom;
}

std::vector<std::string> HotkeyRegistry::TakeRefused() { return std::exchange(refused_, {}); }

void HotkeyRegistry::Withdraw(const Registration& registration) {
  if (registration.atom == 0) return;
  system_.Unregister(registration.atom);
  system_.DeleteKeyAtom(registration.atom);
}

}  // namespace tavrix
