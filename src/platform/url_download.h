#pragma once
// Downloading a URL into a file. Each build links one implementation: win32/url_download.cpp
// (the system's internet library, looked up when first needed) or posix/url_download.cpp (the
// native build has no internet library).

#include <string>

namespace tavrix {

enum class UrlDownload {
  kDone,
  kLibraryMissing,  // the system's internet library or one of its functions is not there
  kFailed,          // nothing was written: any earlier file of that name is as it was
};

// Writes the whole resource to `path` or leaves it untouched: the data goes to a temporary file
// beside it, which replaces the file only once every byte has arrived.
UrlDownload DownloadUrlToFile(const std::string& url, const std::string& path);

}  // namespace tavrix
