#pragma once
// What a built-in handler is given besides its arguments and result: the engine's services for
// built-ins, the platform's ports, the options, the key sender and the built-ins' own state.
// The engine makes one when it is made and hands it to every call.

#include <cstdint>
#include <string_view>

#include "engine/builtin_registry.h"
#include "engine/options.h"
#include "engine/script_services.h"
#include "keyboard/key_sender.h"
#include "platform/engine_host.h"

namespace tavrix {

class BuiltinContext {
 public:
  BuiltinContext(ScriptServices& script, const EngineHost& platform, EngineOptions& options,
                 KeySender& keys, BuiltinState& state)
      : script_(script), platform_(platform), options_(options), keys_(keys), state_(state) {}
  BuiltinContext(const BuiltinContext&) = delete;
  BuiltinContext& operator=(const BuiltinContext&) = delete;

  // The call's outcome beyond its result.
  void SetError(int32_t code) { script_.SetError(code); }
  void ReportError(int messageNumber, int column) { script_.ReportError(messageNumber, column); }
  void ReportErrorDetail(int messageNumber, std::string_view detail) {
    script_.ReportErrorDetail(messageNumber, detail);
  }
  void ReportMessage(std::string_view message) { script_.ReportMessage(message); }

  // Waits with the run loop alive.
  void Delay(uint32_t milliseconds) { script_.Delay(milliseconds); }
  Variant Wait(WaitCondition& condition, uint32_t timeoutMilliseconds) {
    return script_.Wait(condition, timeoutMilliseconds);
  }
  bool StopRequested() const { return script_.StopRequested(); }
  int32_t GetRunState() const { return script_.GetRunState(); }

  // Variables and functions by name, AdLib, script hotkeys, the host window, the break flag.
  ScriptServices& Script() { return script_; }
  EngineOptions& Options() { return options_; }
  // The state handed to the engine with the built-ins' table.
  BuiltinState& State() { return state_; }

  // The platform's ports.
  Clock& HostClock() { return platform_.clock; }
  const KeyboardLayout& Layout() const { return platform_.keyboard; }
  KeyboardInput& KeyboardPort() { return platform_.keyboard; }
  KeySender& Keys() { return keys_; }
  MouseInput& Mouse() { return platform_.mouse; }
  ScriptHotkeyHost& Hotkeys() { return platform_.hotkeys; }
  Registry& RegistryPort() { return platform_.registry; }
  Processes& ProcessesPort() { return platform_.processes; }
  const Environment& EnvironmentPort() const { return platform_.environment; }
  const SystemInfo& System() const { return platform_.system; }
  ScreenPixels& Screen() { return platform_.screen; }
  ScriptWindows& PopupWindows() { return platform_.scriptWindows; }
  WindowSystem& Windows() { return platform_.windows; }
  ControlSystem& Controls() { return platform_.controls; }

 private:
  ScriptServices& script_;
  const EngineHost& platform_;
  EngineOptions& options_;
  KeySender& keys_;
  BuiltinState& state_;
};

}  // namespace tavrix
