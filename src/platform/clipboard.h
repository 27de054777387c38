#pragma once
// The system clipboard's text (CF_TEXT, 8-bit ANSI). Each build links one implementation:
// win32/clipboard.cpp or posix/clipboard.cpp (the native build has no clipboard: reads and
// writes fail).

#include <string>

namespace tavrix {

// False when the clipboard holds no text or cannot be opened.
bool ReadClipboardText(std::string& text);

enum class ClipboardWrite { kDone, kNoMemory, kFailed };

// Replaces the clipboard's whole contents with the text.
ClipboardWrite WriteClipboardText(const std::string& text);

}  // namespace tavrix
