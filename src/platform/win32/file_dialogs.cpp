#include "platform/file_dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

namespace tavrix {
namespace {

// Room for many chosen names: the folder and each name, separated by terminators.
constexpr size_t kChosenBufferSize = 65536;

DWORD DialogFlags(int32_t options) {
  DWORD flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_LONGNAMES;
  if (options & kDialogFileMustExist) flags |= OFN_FILEMUSTEXIST;
  if (options & kDialogPathMustExist) flags |= OFN_PATHMUSTEXIST;
  if (options & kDialogMultipleFiles) flags |= OFN_ALLOWMULTISELECT;
  if (options & kDialogPromptCreate) flags |= OFN_CREATEPROMPT;
  if (options & kDialogPromptOverwrite) flags |= OFN_OVERWRITEPROMPT;
  return flags;
}

// One full path, or (several files) the folder and then the names, each ended by a terminator,
// with an empty name at the end.
std::string ChosenText(const std::vector<char>& buffer) {
  std::string text = buffer.data();
  size_t next = text.size() + 1;
  if (next >= buffer.size() || buffer[next] == '\0') return text;
  while (next < buffer.size() && buffer[next] != '\0') {
    const std::string name = &buffer[next];
    text += "|" + name;
    next += name.size() + 1;
  }
  return text;
}

}  // namespace

bool ShowFileDialog(const FileDialogRequest& request, std::string& chosen) {
  std::string filter = request.filterDescription;
  filter += '\0';
  filter += request.filterPattern;
  filter += '\0';  // the list ends with an empty entry; c_str() adds the second terminator
  std::vector<char> buffer(kChosenBufferSize, '\0');
  request.defaultName.copy(buffer.data(), buffer.size() - 1);

  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrInitialDir = request.initialDirectory.empty() ? nullptr
                                                            : request.initialDirectory.c_str();
  dialog.lpstrTitle = request.title.c_str();
  dialog.Flags = DialogFlags(request.options);
  const BOOL accepted = request.save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  if (!accepted) return false;
  chosen = ChosenText(buffer);
  return true;
}

}  // namespace tavrix
