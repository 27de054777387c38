#pragma once
// A search of the names in one folder that match a pattern with "*" and "?" wildcards.
// Each build links exactly one implementation: win32/file_search.cpp (the system's find-first
// and find-next) or posix/file_search.cpp (a folder listing matched the way Windows matches).

#include <memory>
#include <string>

namespace tavrix {

struct FoundName {
  std::string name;  // the name alone, without its folder
  bool isDirectory = false;
};

class FileSearch {
 public:
  virtual ~FileSearch() = default;
  // The next matching name; false when there are no more.
  virtual bool Next(FoundName& found) = 0;
};

// Starts a search; nullptr when nothing matches. `first` receives the first match.
std::unique_ptr<FileSearch> StartFileSearch(const std::string& pattern, FoundName& first);

}  // namespace tavrix
