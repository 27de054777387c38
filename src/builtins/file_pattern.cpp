/*
 * Splits wildcard paths into folder and name, lists matches through the platform's FileSearch, and
 * maps source names onto destination patterns. ForEachMatch drives ApplyInFolder, which lists a
 * folder's matches in full before calling apply on any of them. When recursing, it then lists
 * every subfolder separately with "*". Because listings are collected into vectors first, each
 * search has ended before any callback changes the disk.
 */
#include "builtins/file_pattern.h"

#include <cstdint>
#include <memory>

#include "platform/file_search.h"
#include "platform/file_system.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

size_t NameStart(const std::string& path) {
  for (size_t i = path.size(); i > 0; --i) {
    // Scans back from the end: if the last separator sits at index 3, the name starts at 4; with
    // no separator the whole path is the name.
    if (IsPathSeparator(path[i - 1])) return i;
  }
  return 0;
}

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

// Every name the pattern matches, folders included; "." and ".." are left out.
std::vector<FoundName> MatchingEntries(const std::string& pattern) {
  std::vector<FoundName> entries;
  FoundName found;
  std::unique_ptr<FileSearch> search = StartFileSearch(pattern, found);
  if (search == nullptr) return entries;
  do {
    // StartFileSearch has already filled `found` with the first match, hence do-while; leaving out
    // "." and ".." keeps recursion from revisiting the same or the parent folder.
    if (!IsDotEntry(found.name)) entries.push_back(std::move(found));
  } while (search->Next(found));
  return entries;
}

// `matched` and `allApplied` carry the outcome across the folders of a recursion.
void ApplyInFolder(const std::string& folder, const std::string& namePattern, bool recurse,
                   const std::function<bool(const std::string&)>& apply, bool& matched,
                   bool& allApplied) {
  for (const FoundName& entry : MatchingEntries(folder + namePattern)) {
    matched = true;
    // apply is called first, so a failure on one entry still lets every later entry be tried;
    // allApplied only records the failure.
    allApplied = apply(folder + entry.name) && allApplied;
  }
  if (!recurse) return;
  // Subfolders are listed with "*" rather than namePattern, so a folder is descended into even
  // when its own name does not match.
  for (const FoundName& entry : MatchingEntries(folder + "*")) {
    if (entry.isDirectory) {
      // The separator is appended so the nested folder ends the way FolderOf's result does, and
      // names join directly.
      ApplyInFolder(folder + entry.name + kPathSeparator, namePattern, true, apply, matched,
                    allApplied);
    }
  }
}

std::string ReplaceStars(std::string_view pattern, std::string_view replacement) {
  std::string out;
  for (char c : pattern) {
    if (c == '*') {
      out.append(replacement);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string FolderOf(const std::string& path) { return path.substr(0, NameStart(path)); }

std::string NameOf(const std::string& path) { return path.substr(NameStart(path)); }

std::string FilesPattern(const std::string& path) {
  uint32_t attributes = 0;
  // A failed attribute read or a non-directory leaves the path standing as its own pattern.
  if (!ReadAttributes(path, attributes) || (attributes & kAttributeDirectory) == 0) return path;
  const bool endsWithSeparator = !path.empty() && IsPathSeparator(path.back());
  // A separator is added only when missing, so "dir" and "dir" plus a separator both give the same
  // "*.*" pattern.
  return path + (endsWithSeparator ? "" : std::string(1, kPathSeparator)) + "*.*";
}

std::vector<std::string> MatchingFiles(const std::string& pattern) {
  std::vector<std::string> names;
  FoundName found;
  std::unique_ptr<FileSearch> search = StartFileSearch(pattern, found);
  if (search == nullptr) return names;
  do {
    // The name is moved out because Next refills `found` on each step.
    if (!found.isDirectory) names.push_back(std::move(found.name));
  } while (search->Next(found));
  return names;
}

bool ForEachMatch(const std::string& pattern, bool recurse,
                  const std::function<bool(const std::string&)>& apply) {
  bool matched = false;
  bool allApplied = true;
  ApplyInFolder(FolderOf(pattern), NameOf(pattern), recurse, apply, matched, allApplied);
  // With no match, allApplied stays true, so matched alone makes the result false.
  return matched && allApplied;
}

std::string DestinationName(std::string_view pattern, std::string_view sourceName) {
  // A pattern without a star is the literal destination, whatever the source.
  if (pattern.find('*') == std::string_view::npos) return std::string(pattern);
  const size_t patternPoint = pattern.rfind('.');
  if (patternPoint == std::string_view::npos) return ReplaceStars(pattern, sourceName);
  // Source "readme" with pattern "copy_*.*": no point, so the base is "readme" and the extension
  // empty; the name becomes "copy_readme", and the extension "*" turns into "".
  const size_t sourcePoint = sourceName.rfind('.');
  const std::string_view sourceBase = sourceName.substr(0, sourcePoint);
  const std::string_view sourceExtension =
      sourcePoint == std::string_view::npos ? std::string_view() : sourceName.substr(sourcePoint + 1);
  std::string name = ReplaceStars(pattern.substr(0, patternPoint), sourceBase);
  const std::string extension = ReplaceStars(pattern.substr(patternPoint + 1), sourceExtension);
  // An extension that comes out empty drops the point too.
  if (!extension.empty()) name += "." + extension;
  return name;
}

}  // namespace tavrix
