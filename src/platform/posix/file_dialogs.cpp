/*
 * Every file and folder dialog request fails at once, leaving the chosen path untouched.
 */
#include "platform/file_dialogs.h"

namespace tavrix {

bool ShowFileDialog(const FileDialogRequest&, std::string&) { return false; }
bool ShowFolderDialog(const FolderDialogRequest&, std::string&) { return false; }

}  // namespace tavrix
