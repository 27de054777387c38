#pragma once
// Reading values from the registry.

#include <windows.h>

#include <string>

#include "platform/registry.h"

namespace tavrix {

// The system's handle of a root key on this computer.
HKEY RootHandle(RegistryRoot root);

// The type and the bytes of one value of an open key, however long; an empty `valueName` reads
// the key's default value. The system's status: ERROR_SUCCESS when read.
LONG QueryRegistryValue(HKEY key, const std::string& valueName, DWORD& type, std::string& data);

// The text of a REG_SZ or REG_EXPAND_SZ value, as stored (environment references are not
// expanded), up to its first NUL; an empty `valueName` reads the key's default value. Empty when
// the key or value is missing or unreadable, or when the value holds another type.
std::string ReadRegistryText(HKEY root, const std::string& key, const std::string& valueName);

}  // namespace tavrix
