#pragma once
// The system's open and save file dialogs and its folder browser. Each build links exactly one
// implementation: win32/file_dialogs.cpp and win32/folder_dialog.cpp (the common dialogs and the
// shell's folder browser) or posix/file_dialogs.cpp (the native build shows no dialogs; every
// request ends as if cancelled).

#include <cstdint>
#include <string>

namespace tavrix {

// Option bits a script may ask for.
inline constexpr int32_t kDialogFileMustExist = 1;
inline constexpr int32_t kDialogPathMustExist = 2;
inline constexpr int32_t kDialogMultipleFiles = 4;
inline constexpr int32_t kDialogPromptCreate = 8;
inline constexpr int32_t kDialogPromptOverwrite = 16;

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string initialDirectory;
  std::string filterDescription;
  std::string filterPattern;
  std::string defaultName;
  int32_t options = 0;  // the bits above
};

// The chosen file's full path; with several files chosen, the folder followed by each name,
// each after a "|". False when the dialog was cancelled or could not be shown.
bool ShowFileDialog(const FileDialogRequest& request, std::string& chosen);

struct FolderDialogRequest {
  std::string prompt;  // shown above the folder tree
  std::string root;    // the tree's top folder; empty: the desktop
  bool newFolderButton = false;
};

// The chosen folder's path. False when the browser was cancelled, could not be shown, or the
// choice is not a folder of the file system.
bool ShowFolderDialog(const FolderDialogRequest& request, std::string& chosen);

}  // namespace tavrix
