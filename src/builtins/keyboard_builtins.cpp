#include "builtins/keyboard_builtins.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/script_engine.h"
#include "keyboard/display_key_names.h"

namespace tavrix {
namespace {

// The sender follows the options as OPT last set them.
KeySender& SenderWithOptions(ScriptEngine& engine) {
  const EngineOptions& options = engine.Options();
  KeySendSettings settings;
  settings.keyDelay = options.SendKeyDelay;
  settings.keyDownDelay = options.SendKeyDownDelay;
  settings.capsLockMode = options.SendCapslockMode != 0;
  settings.attachMode = options.SendAttachMode != 0;
  engine.Keys().SetSettings(settings);
  return engine.Keys();
}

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

// The window and control arguments: empty ones mean the active window, the only window these
// built-ins can address until windows can be searched for.
int SendToActiveWindow(ScriptEngine& engine, const BuiltinArguments& arguments,
                       std::string_view name, KeyAction action) {
  if (!arguments[0].AsText().empty() || !arguments[1].AsText().empty() ||
      !arguments[2].AsText().empty()) {
    engine.ReportMessage(std::string(name) +
                         " with a window title, text or control is not available in this "
                         "version of Tavrix.");
    return 1;
  }
  KeySender& sender = SenderWithOptions(engine);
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

int SendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  KeySender& sender = SenderWithOptions(engine);
  const bool raw = arguments.Count() > 1 && arguments[1].AsNumber() != 0;
  if (raw) {
    sender.SendKeysRaw(arguments[0].AsText(), 0);
  } else {
    sender.SendKeys(arguments[0].AsText(), 0);
  }
  return 0;
}

int KeySendBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  return SendToActiveWindow(engine, arguments, "KEYSEND", KeyAction::Press);
}

int KeyDownBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  return SendToActiveWindow(engine, arguments, "KEYDOWN", KeyAction::Down);
}

int KeyUpBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  return SendToActiveWindow(engine, arguments, "KEYUP", KeyAction::Up);
}

}  // namespace tavrix
