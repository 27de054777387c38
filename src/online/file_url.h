#pragma once
// The file URL of a local path, for a web browser that is handed a page by address.

#include <string>

namespace tavrix {

// "C:\My Robots\a.html" gives "file:///C:/My%20Robots/a.html": backslashes become slashes and
// every byte but letters, digits and "-._~/:" is percent-encoded.
std::string FileUrl(const std::string& path);

}  // namespace tavrix
