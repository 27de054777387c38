/*
 * Wraps FindFirstFileA and FindNextFileA as a FileSearch: StartFileSearch hands back the first
 * match through `first` and an object whose Next yields the rest; nullptr means nothing matched or
 * the pattern failed, and the search handle closes when the object is destroyed.
 */
#include "platform/file_search.h"

#include <windows.h>

namespace tavrix {
namespace {

FoundName FromFindData(const WIN32_FIND_DATAA& data) {
  // Only the name and the directory bit are kept.
  return {data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

class Win32FileSearch final : public FileSearch {
 public:
  explicit Win32FileSearch(HANDLE handle) : handle_(handle) {}
  ~Win32FileSearch() override { FindClose(handle_); }
  Win32FileSearch(const Win32FileSearch&) = delete;
  Win32FileSearch& operator=(const Win32FileSearch&) = delete;

  bool Next(FoundName& found) override {
    WIN32_FIND_DATAA data;
    if (!FindNextFileA(handle_, &data)) return false;
    found = FromFindData(data);
    return true;
  }

 private:
  HANDLE handle_;
};

}  // namespace

std::unique_ptr<FileSearch> StartFileSearch(const std::string& pattern, FoundName& first) {
  WIN32_FIND_DATAA data;
  HANDLE handle = FindFirstFileA(pattern.c_str(), &data);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  first = FromFindData(data);
  return std::make_unique<Win32FileSearch>(handle);
}

}  // namespace tavrix
