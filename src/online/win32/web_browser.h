#pragma once
// Pages opened in the user's web browser, outside the program.

#include <string>

namespace tavrix {

// Hands a web address to the shell, which opens it with the program registered for its
// scheme. The caller makes sure it is a web address (IsWebUrl). False when the shell could not.
bool OpenWebAddress(const std::string& url);

// Opens a local HTML page with the program registered for its kind of file, or, where there is
// none (as in a fresh Wine prefix), with the web browser registered for http addresses, given
// the page's file URL. False when neither could be started.
bool OpenLocalPage(const std::string& path);

}  // namespace tavrix
