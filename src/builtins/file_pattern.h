#pragma once
// Paths with wildcard names as the file built-ins use them: the folder and name parts, the files
// a pattern matches, and the name a file gets from a destination pattern.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The folder part with its final separator ("" when there is none), and the name after it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// A path that names a directory stands for all its files: the "*.*" pattern inside it.
std::string FilesPattern(const std::string& path);

// The names (without folder) of the files that the pattern matches; directories are left out.
// Listed before the caller changes anything, so that deleting or adding files cannot disturb
// the listing.
std::vector<std::string> MatchingFiles(const std::string& pattern);

// Calls `apply` with the full path of every file and folder the pattern matches ("." and ".."
// aside), and with `recurse` does the same in every folder below the pattern's folder. True when
// something matched and every call returned true.
bool ForEachMatch(const std::string& pattern, bool recurse,
                  const std::function<bool(const std::string&)>& apply);

// The name a file called `sourceName` gets from the destination pattern: each "*" in the
// pattern's name takes the source's name, each "*" in its extension the source's extension
// ("*.bak" makes "notes.txt" into "notes.bak"); a pattern without a point gives "*" the
// whole source name.
std::string DestinationName(std::string_view pattern, std::string_view sourceName);

}  // namespace tavrix
