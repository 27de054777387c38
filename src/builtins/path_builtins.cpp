/*
 * Implements the script's file and folder built-ins on top of the platform calls. One letter table
 * serves both to parse "+RH-A" changes and to spell out FILEGETATTRIB's answer, and only its
 * settable subset is ever written back. Folder copy and move refuse a destination inside the
 * source, and they create missing parents recursively. Each built-in returns 0 and writes its
 * outcome into the result, usually as 1 or 0. The size and attribute readers also set the script
 * error to 1 on failure.
 */
#include "builtins/path_builtins.h"

#include <cstdint>
#include <string>

#include "builtins/file_pattern.h"
#include "engine/builtin_context.h"
#include "platform/file_search.h"
#include "platform/file_system.h"
#include "platform/full_path.h"
#include "platform/host_files.h"
#include "platform/wildcard_match.h"

namespace tavrix {
namespace {

// Pairs a letter with its attribute bit. The table below decides both the parsing and the output
// order.
struct AttributeLetter {
  char letter;
  uint32_t bit;
};

// In the order the letters are written.
constexpr AttributeLetter kAttributeLetters[] = {
    {'R', kAttributeReadOnly},  {'A', kAttributeArchive},    {'S', kAttributeSystem},
    {'H', kAttributeHidden},    {'N', kAttributeNormal},     {'D', kAttributeDirectory},
    {'O', kAttributeOffline},   {'C', kAttributeCompressed}, {'T', kAttributeTemporary},
};

// The attributes a script may set or clear.
constexpr uint32_t kSettableAttributes = kAttributeReadOnly | kAttributeArchive |
                                         kAttributeSystem | kAttributeHidden | kAttributeNormal |
                                         kAttributeOffline | kAttributeTemporary;

// Lower-case letters are accepted. A letter outside the table, or one whose bit is not settable,
// such as 'D' or 'C', gives 0.
uint32_t SettableAttributeBit(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  for (const AttributeLetter& entry : kAttributeLetters) {
    if (entry.letter == letter && (entry.bit & kSettableAttributes)) return entry.bit;
  }
  return 0;
}

// Reads "+RH-A" style changes; false for a letter that is not settable or comes before any sign.
bool ParseAttributeChanges(const std::string& changes, uint32_t& set, uint32_t& clear) {
  // Stays null until the first sign, so "RH" with no sign fails. Each later sign switches the
  // target. An empty string succeeds with no changes.
  uint32_t* target = nullptr;
  for (char c : changes) {
    if (c == '+' || c == '-') {
      target = c == '+' ? &set : &clear;
      continue;
    }
    const uint32_t bit = SettableAttributeBit(c);
    if (bit == 0 || target == nullptr) return false;
    *target |= bit;
  }
  return true;
}

bool ChangeAttributes(const std::string& path, uint32_t set, uint32_t clear) {
  uint32_t attributes;
  if (!ReadAttributes(path, attributes)) return false;
  // Non-settable bits, such as Directory, are dropped before writing. Clear is applied after set,
  // so "+R-R" clears. Example: ReadOnly|Directory with R cleared leaves 0, so Normal is written
  // instead.
  attributes = ((attributes & kSettableAttributes) | set) & ~clear;
  return WriteAttributes(path, attributes == 0 ? kAttributeNormal : attributes);
}

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && IsPathSeparator(path.back())) path.pop_back();
  return path;
}

// Creates the folder, first making the parents that the system reports missing.
bool CreateFolderWithParents(const std::string& path) {
  bool notFound = false;
  if (CreateFolder(path, notFound)) return true;
  if (!notFound) return false;
  // Trailing separators are removed first, so that FolderOf yields the real parent of "a\b\"
  // rather than "a\b".
  const std::string parent = WithoutTrailingSeparators(FolderOf(WithoutTrailingSeparators(path)));
  // Recursion stops at an empty parent, or one no shorter than the path, which keeps a root from
  // recursing forever.
  if (parent.empty() || parent.size() >= path.size() || !CreateFolderWithParents(parent)) {
    return false;
  }
  // Retried once, after the parents exist.
  return CreateFolder(path, notFound);
}

bool IsFolder(const std::string& path) {
  uint32_t attributes;
  return ReadAttributes(path, attributes) && (attributes & kAttributeDirectory) != 0;
}

bool SameLetterIgnoringCase(char a, char b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Only ASCII letters fold, and any two characters IsPathSeparator accepts count as equal.
  return lower(a) == lower(b) || (IsPathSeparator(a) && IsPathSeparator(b));
}

// True when `path` is `folder` or lies somewhere inside it: a folder copied or moved into itself
// would grow without end.
bool IsWithin(const std::string& path, const std::string& folder) {
  if (path.size() < folder.size()) return false;
  for (size_t i = 0; i < folder.size(); ++i) {
    if (!SameLetterIgnoringCase(path[i], folder[i])) return false;
  }
  // A prefix alone is not enough. Folder "C:\A" contains "c:\a\b" but not "C:\AB", because the
  // next character must be a separator.
  return path.size() == folder.size() || IsPathSeparator(path[folder.size()]);
}

// The destination must be missing (it is made) or, with overwrite, an existing folder.
bool CopyFolder(const std::string& source, const std::string& destination, bool overwrite) {
  if (IsWithin(destination, source)) return false;
  uint32_t attributes;
  if (ReadAttributes(destination, attributes)) {
    // An existing file at the destination always fails, even with overwrite.
    if (!overwrite || (attributes & kAttributeDirectory) == 0) return false;
  } else if (!CreateFolderWithParents(destination)) {
    return false;
  }
  return CopyFolderContents(source, destination);
}

}  // namespace

int FileExistsBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& path = arguments[0].AsText();
  bool exists;
  if (HasWildcards(path)) {
    FoundName first;
    // With wildcards, the file exists when a search finds a first match. Without them, readable
    // attributes are enough, so folders count too.
    exists = StartFileSearch(path, first) != nullptr;
  } else {
    uint32_t attributes;
    exists = ReadAttributes(path, attributes);
  }
  result.SetInteger(exists ? 1 : 0);
  return 0;
}

int FileDeleteBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string pattern = FilesPattern(arguments[0].AsText());
  const std::string folder = FolderOf(pattern);
  const std::vector<std::string> names = MatchingFiles(pattern);
  bool allDeleted = !names.empty();
  // DeleteOneFile is called before the && test, so every match is still tried after a failure. The
  // answer is 1 only when something matched and every deletion succeeded.
  for (const std::string& name : names) allDeleted = DeleteOneFile(folder + name) && allDeleted;
  result.SetInteger(allDeleted ? 1 : 0);
  return 0;
}

int FileChangeDirBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(ChangeCurrentFolder(arguments[0].AsText()) ? 1 : 0);
  return 0;
}

// An existing folder counts as made only when it is a plain directory and nothing else.
int DirCreateBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& path = arguments[0].AsText();
  uint32_t attributes;
  if (ReadAttributes(path, attributes)) {
    // Example: an existing hidden folder gives 0, and so does an existing file.
    result.SetInteger(attributes == kAttributeDirectory ? 1 : 0);
    return 0;
  }
  result.SetInteger(CreateFolderWithParents(path) ? 1 : 0);
  return 0;
}

int DirRemoveBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& path = arguments[0].AsText();
  // Recursion follows any non-zero second argument.
  const bool recurse = arguments.Count() > 1 && arguments[1].AsInteger() != 0;
  result.SetInteger((recurse ? RemoveFolderTree(path) : RemoveEmptyFolder(path)) ? 1 : 0);
  return 0;
}

int FileSetAttribBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  uint32_t set = 0;
  uint32_t clear = 0;
  // A malformed change string returns 0 before any file is touched.
  if (!ParseAttributeChanges(arguments[1].AsText(), set, clear)) {
    result.SetInteger(0);
    return 0;
  }
  // Unlike DirRemoveBuiltin, recursion here needs the third argument to be exactly 1.
  const bool recurse = arguments.Count() > 2 && arguments[2].AsInteger() == 1;
  const bool allChanged = ForEachMatch(arguments[0].AsText(), recurse, [&](const std::string& path) {
    return ChangeAttributes(path, set, clear);
  });
  result.SetInteger(allChanged ? 1 : 0);
  return 0;
}

int DirCopyBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // Both paths are made full and stripped of trailing separators, so IsWithin and FolderOf compare
  // them in one form.
  const std::string source = WithoutTrailingSeparators(FullPath(arguments[0].AsText()));
  const std::string destination = WithoutTrailingSeparators(FullPath(arguments[1].AsText()));
  const bool overwrite = arguments.Count() > 2 && arguments[2].AsInteger() != 0;
  // The source must be an existing folder; CopyFolder is not reached otherwise.
  result.SetInteger(IsFolder(source) && CopyFolder(source, destination, overwrite) ? 1 : 0);
  return 0;
}

// A rename when the destination is new and on the same volume. Otherwise the contents are copied
// in and the source removed only once the whole copy succeeded, so a failure loses nothing.
int DirMoveBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string source = WithoutTrailingSeparators(FullPath(arguments[0].AsText()));
  const std::string destination = WithoutTrailingSeparators(FullPath(arguments[1].AsText()));
  const bool overwrite = arguments.Count() > 2 && arguments[2].AsInteger() != 0;
  uint32_t attributes;
  const bool destinationExists = ReadAttributes(destination, attributes);
  bool moved = false;
  // An existing destination needs overwrite, and a destination inside the source is refused before
  // anything changes.
  if (IsFolder(source) && (!destinationExists || overwrite) && !IsWithin(destination, source)) {
    const std::string parent = WithoutTrailingSeparators(FolderOf(destination));
    // The volume is compared against the destination's parent, because the destination itself does
    // not exist yet.
    if (!destinationExists && OnSameVolume(source, parent)) {
      moved = MoveFolder(source, destination);
    } else {
      moved = CopyFolder(source, destination, true) && RemoveFolderTree(source);
    }
  }
  result.SetInteger(moved ? 1 : 0);
  return 0;
}

int FileGetSizeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  uint64_t size = 0;
  if (!ReadFileSize(arguments[0].AsText(), size)) {
    result.SetInteger(0);
    context.SetError(1);
    return 0;
  }
  // Stored as a double through SetNumber, so sizes beyond the int range keep their value up to
  // 2^53.
  result.SetNumber(static_cast<double>(size));
  return 0;
}

int FileGetAttribBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  uint32_t attributes;
  if (!ReadAttributes(arguments[0].AsText(), attributes)) {
    // A failure gives an empty string and sets the error to 1.
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  std::string letters;
  // Letters follow table order. Example: ReadOnly|Hidden|Directory gives "RHD".
  for (const AttributeLetter& entry : kAttributeLetters) {
    if (attributes & entry.bit) letters.push_back(entry.letter);
  }
  result.SetString(std::move(letters));
  return 0;
}

}  // namespace tavrix
