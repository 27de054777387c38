#include "platform/win32/registry_text.h"

#include <cstring>
#include <vector>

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

std::string ReadRegistryText(HKEY root, const std::string& key, const std::string& valueName) {
  const OpenKey opened(root, key);
  if (!opened.get()) return {};
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(opened.get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      !IsTextType(type)) {
    return {};
  }
  for (;;) {
    // One byte more than the value, zeroed: a value stored without its terminator still ends.
    std::vector<char> data(size + 1);
    DWORD read = static_cast<DWORD>(data.size());
    const LONG status = RegQueryValueExA(opened.get(), valueName.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(data.data()), &read);
    if (status == ERROR_MORE_DATA) {  // the value grew since its size was asked
      size = read;
      continue;
    }
    if (status != ERROR_SUCCESS || !IsTextType(type)) return {};
    return std::string(data.data(), strnlen(data.data(), read));
  }
}

}  // namespace tavrix
