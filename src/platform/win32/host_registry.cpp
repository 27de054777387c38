#include <windows.h>

#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/win32/registry_text.h"

namespace tavrix {
namespace {

class KeyHandle {
 public:
  KeyHandle() = default;
  ~KeyHandle() {
    if (key_) RegCloseKey(key_);
  }
  KeyHandle(const KeyHandle&) = delete;
  KeyHandle& operator=(const KeyHandle&) = delete;
  HKEY get() const { return key_; }
  HKEY* out() { return &key_; }

 private:
  HKEY key_ = nullptr;
};

// The root on this computer, or the same root on the named computer through its registry
// connection (closed by `connection`).
HKEY ConnectRoot(const RegistryKeyName& key, KeyHandle& connection) {
  if (key.computer.empty()) return RootHandle(key.root);
  const std::string machine = "\\\\" + key.computer;
  if (RegConnectRegistryA(machine.c_str(), RootHandle(key.root), connection.out()) !=
      ERROR_SUCCESS) {
    return nullptr;
  }
  return connection.get();
}

bool OpenKey(const RegistryKeyName& key, REGSAM access, KeyHandle& connection, KeyHandle& opened) {
  HKEY root = ConnectRoot(key, connection);
  return root && RegOpenKeyExA(root, key.subkey.c_str(), 0, access, opened.out()) == ERROR_SUCCESS;
}

bool CreateKeyHandle(const RegistryKeyName& key, KeyHandle& connection, KeyHandle& created) {
  HKEY root = ConnectRoot(key, connection);
  return root && RegCreateKeyExA(root, key.subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_SET_VALUE, nullptr, created.out(),
                                 nullptr) == ERROR_SUCCESS;
}

// The names of every subkey of an open key, however long.
std::vector<std::string> SubkeyNames(HKEY key) {
  std::vector<std::string> names;
  DWORD longest = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return names;
  }
  std::vector<char> name(longest + 1);
  for (DWORD index = 0;; ++index) {
    DWORD length = static_cast<DWORD>(name.size());
    if (RegEnumKeyExA(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      return names;
    }
    names.emplace_back(name.data(), length);
  }
}

// Deletes `name` under `parent` after all of its subkeys, deepest first.
bool DeleteTree(HKEY parent, const std::string& name) {
  {
    KeyHandle opened;
    if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ | KEY_WRITE, opened.out()) !=
        ERROR_SUCCESS) {
      return false;
    }
    for (const std::string& child : SubkeyNames(opened.get())) {
      if (!DeleteTree(opened.get(), child)) return false;
    }
  }
  return RegDeleteKeyA(parent, name.c_str()) == ERROR_SUCCESS;
}

// The name at `index` as the enumeration gives it; the buffer grows until the name fits.
template <typename Enumerate>
RegistryStatus NameAt(Enumerate enumerate, std::string& name) {
  std::vector<char> buffer(256);
  for (;;) {
    DWORD length = static_cast<DWORD>(buffer.size());
    const LONG status = enumerate(buffer.data(), &length);
    if (status == ERROR_SUCCESS) {
      name.assign(buffer.data(), length);
      return RegistryStatus::kDone;
    }
    if (status != ERROR_MORE_DATA || buffer.size() > 0x100000) {
      return RegistryStatus::kItemMissing;
    }
    buffer.resize(buffer.size() * 2);
  }
}

class Win32Registry final : public Registry {
 public:
  RegistryStatus ReadValue(const RegistryKeyName& key, const std::string& valueName,
                           RegistryValue& value) override {
    KeyHandle connection, opened;
    if (!OpenKey(key, KEY_QUERY_VALUE, connection, opened)) return RegistryStatus::kKeyMissing;
    DWORD type = 0;
    if (QueryRegistryValue(opened.get(), valueName, type, value.data) != ERROR_SUCCESS) {
      return RegistryStatus::kItemMissing;
    }
    value.type = type;
    return RegistryStatus::kDone;
  }

  RegistryStatus CreateKey(const RegistryKeyName& key) override {
    KeyHandle connection, created;
    return CreateKeyHandle(key, connection, created) ? RegistryStatus::kDone
                                                     : RegistryStatus::kKeyMissing;
  }

  RegistryStatus WriteValue(const RegistryKeyName& key, const std::string& valueName,
                            const RegistryValue& value) override {
    KeyHandle connection, created;
    if (!CreateKeyHandle(key, connection, created)) return RegistryStatus::kKeyMissing;
    const LONG status =
        RegSetValueExA(created.get(), valueName.c_str(), 0, value.type,
                       reinterpret_cast<const BYTE*>(value.data.data()),
                       static_cast<DWORD>(value.data.size()));
    return status == ERROR_SUCCESS ? RegistryStatus::kDone : RegistryStatus::kFailed;
  }

  RegistryStatus DeleteKey(const RegistryKeyName& key) override {
    KeyHandle connection, opened;
    if (!OpenKey(key, KEY_READ, connection, opened)) return RegistryStatus::kKeyMissing;
    // Trailing backslashes name no key: without them an empty last name would make the parent
    // (or the root) the key deleted.
    std::string path = key.subkey;
    while (!path.empty() && path.back() == '\\') path.pop_back();
    const size_t split = path.find_last_of('\\');
    const std::string last = split == std::string::npos ? path : path.substr(split + 1);
    if (last.empty()) return RegistryStatus::kFailed;  // a root stays
    RegistryKeyName parentName = key;
    parentName.subkey = split == std::string::npos ? "" : path.substr(0, split);
    KeyHandle parentConnection, parent;
    if (!OpenKey(parentName, KEY_READ | KEY_WRITE, parentConnection, parent)) {
      return RegistryStatus::kFailed;
    }
    return DeleteTree(parent.get(), last) ? RegistryStatus::kDone : RegistryStatus::kFailed;
  }

  RegistryStatus DeleteValue(const RegistryKeyName& key, const std::string& valueName) override {
    KeyHandle connection, opened;
    if (!OpenKey(key, KEY_SET_VALUE, connection, opened)) return RegistryStatus::kKeyMissing;
    return RegDeleteValueA(opened.get(), valueName.c_str()) == ERROR_SUCCESS
               ? RegistryStatus::kDone
               : RegistryStatus::kFailed;
  }

  RegistryStatus SubkeyName(const RegistryKeyName& key, unsigned long index,
                            std::string& name) override {
    KeyHandle connection, opened;
    if (!OpenKey(key, KEY_ENUMERATE_SUB_KEYS, connection, opened)) {
      return RegistryStatus::kKeyMissing;
    }
    return NameAt(
        [&](char* buffer, DWORD* length) {
          return RegEnumKeyExA(opened.get(), index, buffer, length, nullptr, nullptr, nullptr,
                               nullptr);
        },
        name);
  }

  RegistryStatus ValueName(const RegistryKeyName& key, unsigned long index,
                           std::string& name) override {
    KeyHandle connection, opened;
    if (!OpenKey(key, KEY_QUERY_VALUE, connection, opened)) return RegistryStatus::kKeyMissing;
    return NameAt(
        [&](char* buffer, DWORD* length) {
          return RegEnumValueA(opened.get(), index, buffer, length, nullptr, nullptr, nullptr,
                               nullptr);
        },
        name);
  }
};

}  // namespace

Registry& HostRegistry() {
  static Win32Registry registry;
  return registry;
}

}  // namespace tavrix
