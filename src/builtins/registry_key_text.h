#pragma once
// Registry key text as scripts write it: an optional "\\computer\" prefix, a root name
// ("HKEY_LOCAL_MACHINE" or "HKLM", "HKEY_CLASSES_ROOT" or "HKCR", "HKEY_CURRENT_CONFIG" or
// "HKCC", "HKEY_CURRENT_USER" or "HKCU", "HKEY_USERS"; compared as written), then an optional
// backslash and the subkey path.

#include <optional>
#include <string_view>

#include "platform/registry.h"

namespace tavrix {

// Nothing when the root is not one of the names above or the computer prefix has no root.
std::optional<RegistryKeyName> ParseRegistryKey(std::string_view text);

}  // namespace tavrix
