#include "platform/profile_file.h"

#include <windows.h>

#include <vector>

namespace tavrix {
namespace {

constexpr DWORD kValueBufferSize = 65536;  // 65535 characters and the terminator

// Writes the cached profile out to its file.
void FlushProfile(const std::string& path) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

}  // namespace

std::string ReadIniValue(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue) {
  std::vector<char> buffer(kValueBufferSize);
  const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(),
                                                defaultValue.c_str(), buffer.data(),
                                                kValueBufferSize, path.c_str());
  return std::string(buffer.data(), length);
}

bool WriteIniValue(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value) {
  if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str())) {
    return false;
  }
  FlushProfile(path);
  return true;
}

bool DeleteIniKey(const std::string& path, const std::string& section,
                      const std::string& key) {
  if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, path.c_str())) {
    return false;
  }
  FlushProfile(path);
  return true;
}

}  // namespace tavrix
