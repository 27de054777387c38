/*
 * File and folder operations on Windows through the ANSI system calls, each reporting success as a
 * bool. Single files and folders use the plain calls; whole folder trees go through one silent
 * shell operation with every confirmation and error box off, and RemoveFolderTree and
 * CopyFolderContents add their own checks around it.
 */
#include "platform/file_system.h"

#include <windows.h>
#include <shellapi.h>

namespace tavrix {

bool ReadAttributes(const std::string& path, uint32_t& attributes) {
  const DWORD found = GetFileAttributesA(path.c_str());
  if (found == INVALID_FILE_ATTRIBUTES) return false;
  attributes = found;
  return true;
}

bool WriteAttributes(const std::string& path, uint32_t attributes) {
  // Any kAttributeDirectory bit is cleared before the value reaches the system.
  return SetFileAttributesA(path.c_str(), attributes & ~kAttributeDirectory) != 0;
}

bool ReadFileSize(const std::string& path, uint64_t& size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  // Joins the two 32-bit halves: high 1, low 5 gives 4294967301.
  size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

bool DeleteOneFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

bool CopyNewFile(const std::string& source, const std::string& destination) {
  // TRUE makes the copy fail when the destination exists, leaving that file untouched.
  if (CopyFileA(source.c_str(), destination.c_str(), TRUE)) return true;
  // The system may have made part of the destination before the failure; the destination did
  // not exist before, so what is there now is only that part.
  if (GetLastError() != ERROR_FILE_EXISTS) DeleteFileA(destination.c_str());
  return false;
}

bool MoveReplacing(const std::string& source, const std::string& destination) {
  return MoveFileExA(source.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool RenameNew(const std::string& source, const std::string& destination) {
  // Without flags the move fails when the destination exists, unlike MoveReplacing.
  return MoveFileA(source.c_str(), destination.c_str()) != 0;
}

bool OnSameVolume(const std::string& a, const std::string& b) {
  auto root = [](const std::string& path) {
    char full[MAX_PATH];
    char* namePart = nullptr;
    DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, &namePart);
    // A failed or over-long full path gives an empty root, which makes the comparison false.
    if (length == 0 || length >= MAX_PATH) return std::string();
    std::string text(full, length);
    // "C:\..." gives "C:"; "\\server\share\..." gives "\\server\share".
    if (text.size() >= 2 && text[1] == ':') return text.substr(0, 2);
    // For "\\server\share\dir" the search from index 2 finds the backslash after the server, then
    // the one after the share, and the root stops there; without it the whole path is the root.
    size_t end = text.find('\\', 2);
    if (end != std::string::npos) end = text.find('\\', end + 1);
    return text.substr(0, end);
  };
  const std::string rootA = root(a);
  return !rootA.empty() && lstrcmpiA(rootA.c_str(), root(b).c_str()) == 0;
}

bool CreateFolder(const std::string& path, bool& notFound) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  // notFound is written only on failure, true when a parent folder is missing.
  notFound = GetLastError() == ERROR_PATH_NOT_FOUND;
  return false;
}

bool RemoveEmptyFolder(const std::string& path) { return RemoveDirectoryA(path.c_str()) != 0; }

namespace {

// One of the shell's file operations, silent, without confirmations or error boxes.
bool ShellOperation(UINT function, const std::string& from, const std::string& to) {
  // Each list of paths ends with an empty one.
  const std::string fromList = from + '\0';
  const std::string toList = to + '\0';
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = function;
  operation.pFrom = fromList.c_str();
  // An empty destination passes null, as a deletion takes no target.
  operation.pTo = to.empty() ? nullptr : toList.c_str();
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
  // A nonzero return or any aborted step counts as failure.
  return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

bool IsEmptyFolder(const std::string& path) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((path + "\\*").c_str(), &data);
  // A folder that cannot be searched counts as empty, so CopyFolderContents then succeeds without
  // copying.
  if (search == INVALID_HANDLE_VALUE) return true;
  bool empty = true;
  do {
    const std::string name = data.cFileName;
    if (name != "." && name != "..") empty = false;
  } while (empty && FindNextFileA(search, &data));
  FindClose(search);
  return empty;
}

}  // namespace

bool RemoveFolderTree(const std::string& path) {
  // Success also needs the path to be gone afterwards.
  return ShellOperation(FO_DELETE, path, "") &&
         GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

bool CopyFolderContents(const std::string& source, const std::string& destination) {
  // The shell reports an empty source as an error; there is simply nothing to copy.
  if (IsEmptyFolder(source)) return true;
  // Copies what the folder holds, not the folder itself, into destination.
  return ShellOperation(FO_COPY, source + "\\*.*", destination);
}

bool MoveFolder(const std::string& source, const std::string& destination) {
  return ShellOperation(FO_MOVE, source, destination);
}

bool ChangeCurrentFolder(const std::string& path) {
  return SetCurrentDirectoryA(path.c_str()) != 0;
}

}  // namespace tavrix
