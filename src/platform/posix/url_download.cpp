/*
 * Downloading a URL in the native build always reports the library missing.
 */
#include "platform/url_download.h"

namespace tavrix {

UrlDownload DownloadUrlToFile(const std::string&, const std::string&) {
  return UrlDownload::kLibraryMissing;
}

}  // namespace tavrix
