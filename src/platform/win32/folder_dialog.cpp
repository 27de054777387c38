#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "platform/ansi_text.h"
#include "platform/file_dialogs.h"
#include "platform/win32/com_scope.h"

namespace tavrix {
namespace {

// An item list the shell allocated, freed with the shell's allocator.
class ItemList {
 public:
  explicit ItemList(LPITEMIDLIST items = nullptr) : items_(items) {}
  ~ItemList() {
    if (items_) CoTaskMemFree(items_);
  }
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  LPITEMIDLIST get() const { return items_; }
  LPITEMIDLIST* out() { return &items_; }

 private:
  LPITEMIDLIST items_;
};

// The shell's item list for a folder path; empty when the shell cannot name it.
void ParseFolder(const std::string& path, ItemList& items) {
  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop))) return;
  std::wstring wide = WideFromAnsi(path);
  desktop->ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, items.out(), nullptr);
  desktop->Release();
}

}  // namespace

bool ShowFolderDialog(const FolderDialogRequest& request, std::string& chosen) {
  ComScope com;  // the new dialog style is built of COM objects
  ItemList root;
  if (!request.root.empty()) ParseFolder(request.root, root);
  std::vector<char> displayName(MAX_PATH + 1, '\0');
  BROWSEINFOA browse{};
  browse.pidlRoot = root.get();
  browse.pszDisplayName = displayName.data();
  browse.lpszTitle = request.prompt.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  if (request.newFolderButton) browse.ulFlags |= BIF_NEWDIALOGSTYLE;
  ItemList picked(SHBrowseForFolderA(&browse));
  if (picked.get() == nullptr) return false;
  std::vector<char> path(MAX_PATH + 1, '\0');
  if (!SHGetPathFromIDListA(picked.get(), path.data())) return false;
  chosen = path.data();
  return true;
}

}  // namespace tavrix
