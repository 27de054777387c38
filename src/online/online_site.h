#pragma once
// The addresses of the maker's web site that the online commands use. The site (scheme and
// host) is fixed when the program is built; the environment variable TAVRIX_UPDATE_URL, when
// set, names another version document, for a company mirror or a test server.

#include <string>

namespace tavrix {

inline constexpr char kUpdateUrlVariable[] = "TAVRIX_UPDATE_URL";

struct OnlineSite {
  std::string versionDocument;  // the version document the live update reads
  std::string upgradePage;      // offered instead of a download for a new major version
  std::string uploadScript;     // where the share page's form is posted
};

// The site of the build; a non-empty `updateUrlOverride` replaces the version document's URL.
OnlineSite MakerSite(const std::string& updateUrlOverride);

}  // namespace tavrix
