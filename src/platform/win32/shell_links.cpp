#include "platform/shell_links.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "platform/win32/com_scope.h"

namespace tavrix {
namespace {

// Releases a COM interface when the scope ends.
template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  Interface** Out() { return &pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  wide.pop_back();  // the terminator
  return wide;
}

// A link object with its file interface.
bool MakeLink(ComPointer<IShellLinkA>& link, ComPointer<IPersistFile>& file) {
  return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IShellLinkA, reinterpret_cast<void**>(link.Out()))) &&
         SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out())));
}

// Reads one text field through a getter that fills a buffer of a given size.
template <typename Getter>
std::string Field(Getter get) {
  std::vector<char> buffer(INFOTIPSIZE + 1, '\0');
  if (FAILED(get(buffer.data(), static_cast<int>(buffer.size())))) return {};
  return buffer.data();
}

}  // namespace

bool SaveShellLink(const std::string& path, const ShellLink& link) {
  ComScope com;
  ComPointer<IShellLinkA> shellLink;
  ComPointer<IPersistFile> file;
  if (!MakeLink(shellLink, file)) return false;
  shellLink->SetPath(link.target.c_str());
  shellLink->SetWorkingDirectory(link.workingDirectory.c_str());
  shellLink->SetArguments(link.arguments.c_str());
  shellLink->SetDescription(link.description.c_str());
  shellLink->SetIconLocation(link.iconFile.c_str(), link.iconIndex);
  shellLink->SetShowCmd(link.showCommand);
  shellLink->SetHotkey(link.hotkey);
  return SUCCEEDED(file->Save(Wide(path).c_str(), TRUE));
}

bool LoadShellLink(const std::string& path, ShellLink& link) {
  ComScope com;
  ComPointer<IShellLinkA> shellLink;
  ComPointer<IPersistFile> file;
  if (!MakeLink(shellLink, file) || FAILED(file->Load(Wide(path).c_str(), STGM_READ))) {
    return false;
  }
  ShellLink loaded;
  loaded.target = Field([&](char* buffer, int size) {
    return shellLink->GetPath(buffer, size, nullptr, SLGP_RAWPATH);
  });
  loaded.workingDirectory =
      Field([&](char* buffer, int size) { return shellLink->GetWorkingDirectory(buffer, size); });
  loaded.arguments =
      Field([&](char* buffer, int size) { return shellLink->GetArguments(buffer, size); });
  loaded.description =
      Field([&](char* buffer, int size) { return shellLink->GetDescription(buffer, size); });
  int iconIndex = 0;
  loaded.iconFile = Field([&](char* buffer, int size) {
    return shellLink->GetIconLocation(buffer, size, &iconIndex);
  });
  loaded.iconIndex = iconIndex;
  int showCommand = 1;
  shellLink->GetShowCmd(&showCommand);
  loaded.showCommand = showCommand;
  WORD hotkey = 0;
  shellLink->GetHotkey(&hotkey);
  loaded.hotkey = hotkey;
  link = std::move(loaded);
  return true;
}

}  // namespace tavrix
