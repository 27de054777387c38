/*
 * Creates a shell link object through COM and either fills it from a ShellLink and saves it to a
 * file, or loads a file and reads each of its fields back into a ShellLink. MakeLink gives the
 * link and its file interface together. Field reads one text field into a fixed buffer and gives
 * an empty string when the getter fails. Only the save or the load decides success; the individual
 * setters and getters are not checked.
 */
#include "platform/shell_links.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "platform/ansi_text.h"
#include "platform/win32/com_pointer.h"
#include "platform/win32/com_scope.h"

namespace tavrix {
namespace {

// A link object with its file interface.
bool MakeLink(ComPointer<IShellLinkA>& link, ComPointer<IPersistFile>& file) {
  // The && stops before QueryInterface when creation failed, so `file` is only asked for on a live
  // link.
  return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IShellLinkA, link.OutVoid())) &&
         SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.OutVoid()));
}

// Reads one text field through a getter that fills a buffer of a given size.
template <typename Getter>
std::string Field(Getter get) {
  std::vector<char> buffer(INFOTIPSIZE + 1, '\0');
  // A failed getter gives an empty field instead of failing the whole load.
  if (FAILED(get(buffer.data(), static_cast<int>(buffer.size())))) return {};
  return buffer.data();
}

}  // namespace

bool SaveShellLink(const std::string& path, const ShellLink& link) {
  // Declared first, so it is destroyed after the two interface pointers below.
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
  return SUCCEEDED(file->Save(WideFromAnsi(path).c_str(), TRUE));
}

bool LoadShellLink(const std::string& path, ShellLink& link) {
  ComScope com;
  ComPointer<IShellLinkA> shellLink;
  ComPointer<IPersistFile> file;
  // On false, `link` is left as it was; it is only assigned from `loaded` at the end.
  if (!MakeLink(shellLink, file) || FAILED(file->Load(WideFromAnsi(path).c_str(), STGM_READ))) {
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
  // These starting values stand when GetShowCmd or GetHotkey fails, since their results are not
  // checked.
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
