#pragma once
// The registry as the registry built-ins need it: keys named by an optional computer, a root and
// a subkey path; values carried as their type and the bytes as stored. Each build links one
// host implementation: win32/host_registry.cpp (the system registry, remote computers through
// their registry connection) or posix/host_registry.cpp (no registry: every key is missing).

#include <string>

namespace tavrix {

enum class RegistryRoot { LocalMachine, ClassesRoot, CurrentConfig, CurrentUser, Users };

struct RegistryKeyName {
  std::string computer;  // empty for this computer
  RegistryRoot root = RegistryRoot::CurrentUser;
  std::string subkey;  // backslash-separated; empty names the root itself
};

// The system's numbers for the value types (REG_SZ 1, REG_EXPAND_SZ 2, REG_BINARY 3,
// REG_DWORD 4, REG_MULTI_SZ 7); other numbers pass through unchanged.
enum RegistryType : unsigned long {
  kRegistryText = 1,
  kRegistryExpandText = 2,
  kRegistryBinary = 3,
  kRegistryDword = 4,
  kRegistryMultiText = 7,
};

struct RegistryValue {
  unsigned long type = kRegistryText;
  std::string data;  // the bytes as stored, terminators included
};

enum class RegistryStatus {
  kDone,
  kKeyMissing,  // the key (or the computer's registry) could not be opened
  kItemMissing,  // the key opened but holds no such value or subkey
  kFailed,  // the key opened but the change was refused
};

class Registry {
 public:
  virtual ~Registry() = default;
  virtual RegistryStatus ReadValue(const RegistryKeyName& key, const std::string& valueName,
                                   RegistryValue& value) = 0;
  // Creates the key and any missing parents; kDone also when it existed.
  virtual RegistryStatus CreateKey(const RegistryKeyName& key) = 0;
  // Creates the key when missing, then sets the value.
  virtual RegistryStatus WriteValue(const RegistryKeyName& key, const std::string& valueName,
                                    const RegistryValue& value) = 0;
  // Deletes the key with all its subkeys, deepest first. A root itself is never deleted.
  virtual RegistryStatus DeleteKey(const RegistryKeyName& key) = 0;
  virtual RegistryStatus DeleteValue(const RegistryKeyName& key, const std::string& valueName) = 0;
  // The name of the subkey or value at `index` (from 0) in the system's order.
  virtual RegistryStatus SubkeyName(const RegistryKeyName& key, unsigned long index,
                                    std::string& name) = 0;
  virtual RegistryStatus ValueName(const RegistryKeyName& key, unsigned long index,
                                   std::string& name) = 0;
};

// The registry of the running system (one implementation per build).
Registry& HostRegistry();

}  // namespace tavrix
