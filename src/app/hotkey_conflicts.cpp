/*
 * Checks a proposed hotkey against every other robot in the store and returns either a refusal
 * message or an empty string. The robot at the store's editing index is always skipped. A start
 * key is checked against both start and end keys; an end key is checked only against start keys.
 */
#include "app/hotkey_conflicts.h"

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

constexpr char kSuggestion[] =
    "You may try to use different hotkeys like:\n'Ctrl + Shift + Alt + M', 'Ctrl + K', "
    "'Ctrl + Shift + 9'";

// True when another robot has `hotkeyText` as its start key, or also as its end key.
bool TakenByAnother(const RobotStore& store, const std::string& hotkeyText, bool endKeysToo) {
  const auto& robots = store.Robots();
  for (size_t i = 0; i < robots.size(); ++i) {
    if (static_cast<int>(i) == store.editingIndex()) continue;
    if (AnsiEqualIgnoringCase(hotkeyText, robots[i].robot.StartKey)) return true;
    if (endKeysToo && AnsiEqualIgnoringCase(hotkeyText, robots[i].robot.EndKey)) return true;
  }
  return false;
}

}  // namespace

std::string StartKeyRefusal(const RobotStore& store, const std::string& hotkeyText) {
  // With endKeysToo set, matching either another robot's start key or its end key refuses the key.
  if (!TakenByAnother(store, hotkeyText, true)) return {};
  return std::string("Start hotkey you specified for this robot has been taken by another "
                     "robot.\n\n") + kSuggestion;
}

std::string EndKeyRefusal(const RobotStore& store, const std::string& hotkeyText) {
  // Another robot's end key is not checked here, so two robots may share an end key.
  if (!TakenByAnother(store, hotkeyText, false)) return {};
  return std::string("End hotkey you specified for this robot has been taken by another "
                     "robot.\n\n") + kSuggestion;
}

}  // namespace tavrix
