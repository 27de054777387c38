#include "platform/recycle_bin.h"

#include <windows.h>
#include <shellapi.h>

namespace tavrix {

bool RecycleItems(const std::string& pattern) {
  std::string from = pattern;
  from += '\0';  // the list ends with an empty name; c_str() adds the second terminator
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
  return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

bool EmptyRecycleBin(const std::string& root) {
  using EmptyFunction = HRESULT(WINAPI*)(HWND, LPCSTR, DWORD);
  // Looked up when needed: shell libraries of some systems do not have it.
  HMODULE shell = GetModuleHandleA("shell32.dll");
  if (shell == nullptr) shell = LoadLibraryA("shell32.dll");
  if (shell == nullptr) return false;
  const auto empty = reinterpret_cast<EmptyFunction>(
      reinterpret_cast<void*>(GetProcAddress(shell, "SHEmptyRecycleBinA")));
  if (empty == nullptr) return false;
  return SUCCEEDED(empty(nullptr, root.empty() ? nullptr : root.c_str(),
                         SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND));
}

}  // namespace tavrix
