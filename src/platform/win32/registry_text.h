#pragma once
// Reading one text value from the registry.

#include <windows.h>

#include <string>

namespace tavrix {

// The text of a REG_SZ or REG_EXPAND_SZ value, as stored (environment references are not
// expanded), up to its first NUL; an empty `valueName` reads the key's default value. Empty when
// the key or value is missing or unreadable, or when the value holds another type.
std::string ReadRegistryText(HKEY root, const std::string& key, const std::string& valueName);

}  // namespace tavrix
