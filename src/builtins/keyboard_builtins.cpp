#include "builtins/keyboard_builtins.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "builtins/control_find.h"
#include "engine/builtin_context.h"
#include "keyboard/display_key_names.h"

namespace tavrix {

// The sender follows the options as OPT last set them.
KeySender& SenderWithOptions(BuiltinContext& context) {
  const EngineOptions& options = context.Options();
  KeySendSettings settings;
  settings.keyDelay = options.SendKeyDelay;
  settings.keyDownDelay = options.SendKeyDownDelay;
  settings.capsLockMode = options.SendCapslockMode != 0;
  settings.attachMode = options.SendAttachMode != 0;
  context.Keys().SetSettings(settings);
  return context.Keys();
}

namespace {

// The count of KEYSEND: decimal text, 1 when empty or absent.
int64_t PressCount(const BuiltinArguments& arguments) {
  if (arguments.Count() < 5) return 1;
  const std::string& text = arguments[4].AsText();
  if (text.empty()) return 1;
  size_t position = 0;
  while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
    negative = text[position++] == '-';
  }
  int64_t count = 0;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
    count = count * 10 + (text[position] - '0');
    if (count > std::numeric_limits<int32_t>::max()) count = std::numeric_limits<int32_t>::max();
  }
  return negative ? -count : count;
}

enum class KeyAction { Press, Down, Up };

// The key goes to the control that the title, text and control arguments name. Empty ones, as
// the robot editor writes them, name the active window: its keys go through the system's input
// so that they reach its focused control, as they do for the active window found by a search.
// Any other window or control gets them posted. Nothing is sent when nothing is found.
int SendToControl(BuiltinContext& context, const BuiltinArguments& arguments, KeyAction action,
                  Variant& result) {
  const std::string& title = arguments[0].AsText();
  const std::string& text = arguments[1].AsText();
  const std::string& control = arguments[2].AsText();
  WindowId target = 0;
  if (!title.empty() || !text.empty() || !control.empty()) {
    FoundControl found;
    if (!FindControl(context, title, text, control, found)) {
      result = Variant::Integer(0);
      return 0;
    }
    const bool activeWindow =
        control.empty() && found.control == context.Windows().ForegroundWindow();
    if (!activeWindow) target = found.control;
  }
  KeySender& sender = SenderWithOptions(context);
  sender.SetTarget(target);
  const auto virtualKey = static_cast<uint8_t>(KeyCode(arguments[3].AsText()));
  switch (action) {
    case KeyAction::Press:
      for (int64_t count = PressCount(arguments); count > 0; --count) sender.PressKey(virtualKey);
      break;
    case KeyAction::Down: sender.KeyEventDown(virtualKey); break;
    case KeyAction::Up: sender.KeyEventUp(virtualKey); break;
  }
  return 0;
}

}  // namespace

int SendBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  KeySender& sender = SenderWithOptions(context);
  const bool raw = arguments.Count() > 1 && arguments[1].AsNumber() != 0;
  if (raw) {
    sender.SendKeysRaw(arguments[0].AsText(), 0);
  } else {
    sender.SendKeys(arguments[0].AsText(), 0);
  }
  return 0;
}

int KeySendBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return SendToControl(context, arguments, KeyAction::Press, result);
}

int KeyDownBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return SendToControl(context, arguments, KeyAction::Down, result);
}

int KeyUpBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return SendToControl(context, arguments, KeyAction::Up, result);
}

}  // namespace tavrix
