/*
 * Keeps the script's hotkey slots: a used slot holds a key identifier and the name of the function
 * to run, and its index serves as the registration id. A call first looks for a slot with the same
 * identifier, to give it the new function or withdraw it. Only an assignment with no such slot
 * registers the key in the first free slot.
 */
#include "builtins/hotkey_builtins.h"

#include "engine/builtin_context.h"
#include "engine/function_definition.h"
#include "engine/messages.h"
#include "keyboard/key_spec.h"

namespace tavrix {

// With a function: register the key (or give an already registered key the new function).
// Without: withdraw the key. 1 on success, 0 otherwise.
int HotkeySetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const bool assigning = arguments.Count() > 1;
  const FunctionDefinition* function = nullptr;
  if (assigning) {
    function = context.Script().FindFunctionByName(arguments[1].AsText());
    if (function == nullptr) {
      context.ReportError(kErrorUnknownFunction, -1);
      // An unknown function is reported before the key is parsed, and this path returns 1 where
      // the others return 0.
      return 1;
    }
  }
  KeySpec key;
  if (!ParseKeySpec(arguments[0].AsText(), context.Layout(), key)) {
    result.SetInteger(0);
    return 0;
  }
  const uint32_t modifiers = key.HotkeyModifiers();
  const uint32_t identifier = modifiers | static_cast<uint32_t>(key.virtualKey) << 16;

  auto& slots = context.Script().HotkeySlots();
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (!slots[slot].used || slots[slot].keyIdentifier != identifier) continue;
    if (assigning) {
      slots[slot].function = function->name;
    } else {
      // Unregistered while the slot still holds its id, then cleared.
      context.Hotkeys().Unregister(static_cast<int32_t>(slot));
      slots[slot] = ScriptHotkeySlot{};
    }
    result.SetInteger(1);
    return 0;
  }

  result.SetInteger(0);
  if (!assigning) return 0;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot].used) continue;
    // If the system refuses the key, the slot stays free and the result stays 0.
    if (!context.Hotkeys().Register(static_cast<int32_t>(slot), modifiers, key.virtualKey)) {
      return 0;
    }
    slots[slot] = ScriptHotkeySlot{true, identifier, function->name};
    result.SetInteger(1);
    return 0;
  }
  return 0;  // all slots in use
}

}  // namespace tavrix
