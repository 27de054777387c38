#include "platform/win32/registry_text.h"

#include <cstring>

namespace tavrix {
namespace {

bool IsTextType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

class OpenKey {
 public:
  OpenKey(HKEY root, const std::string& path) {
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &key_) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

HKEY RootHandle(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    case RegistryRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentConfig: return HKEY_CURRENT_CONFIG;
    case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegistryRoot::Users: return HKEY_USERS;
  }
  return HKEY_CURRENT_USER;
}

LONG QueryRegistryValue(HKEY key, const std::string& valueName, DWORD& type, std::string& data) {
  DWORD size = 0;
  LONG status = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
  while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    data.assign(size, '\0');
    DWORD read = size;
    status = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(data.data()), &read);
    if (status == ERROR_SUCCESS) {
      data.resize(read);
      return status;
    }
    size = read;  // the value grew since its size was asked
  }
  return status;
}

std::string ReadRegistryText(HKEY root, const std::string& key, const std::string& valueName) {
  const OpenKey opened(root, key);
  if (!opened.get()) return {};
  DWORD type = 0;
  std::string data;
  if (QueryRegistryValue(opened.get(), valueName, type, data) != ERROR_SUCCESS ||
      !IsTextType(type)) {
    return {};
  }
  // A value stored without its terminator still ends at its last byte.
  return data.substr(0, strnlen(data.data(), data.size()));
}

}  // namespace tavrix
