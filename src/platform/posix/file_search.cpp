/*
 * Splits a wildcard pattern at its last '/' into a folder and a name pattern, opens the folder and
 * walks its entries with readdir, keeping the names that match. StartFileSearch takes the first
 * match itself, so a returned search has already delivered one name, and Next carries on from
 * there.
 */
#include "platform/file_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/wildcard_match.h"

namespace tavrix {
namespace {

// Lists the folder and keeps the names that match, in the order the folder gives them.
class PosixFileSearch final : public FileSearch {
 public:
  PosixFileSearch(DIR* folder, std::string folderPath, std::string namePattern)
      : folder_(folder), folderPath_(std::move(folderPath)), namePattern_(std::move(namePattern)) {}
  ~PosixFileSearch() override { closedir(folder_); }
  PosixFileSearch(const PosixFileSearch&) = delete;
  PosixFileSearch& operator=(const PosixFileSearch&) = delete;

  // stat follows links, so a link to a folder counts as a folder; an entry stat cannot read is
  // reported as a file.
  bool Next(FoundName& found) override {
    while (dirent* entry = readdir(folder_)) {
      if (!WildcardMatch(namePattern_, entry->d_name)) continue;
      struct stat info;
      const std::string path = folderPath_ + "/" + entry->d_name;
      found.name = entry->d_name;
      found.isDirectory = stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
      return true;
    }
    return false;
  }

 private:
  DIR* folder_;
  std::string folderPath_;
  std::string namePattern_;
};

}  // namespace

std::unique_ptr<FileSearch> StartFileSearch(const std::string& pattern, FoundName& first) {
  const size_t slash = pattern.rfind('/');
  std::string folderPath = slash == std::string::npos ? "." : pattern.substr(0, slash);
  if (slash == 0) folderPath = "/";
  std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  DIR* folder = opendir(folderPath.c_str());
  if (folder == nullptr) return nullptr;
  auto search = std::make_unique<PosixFileSearch>(folder, std::move(folderPath),
                                                  std::move(namePattern));
  // A search with no first match is destroyed here, which closes the folder.
  if (!search->Next(first)) return nullptr;
  return search;
}

}  // namespace tavrix
