#include "online/online_site.h"

// The build gives the site as TAVRIX_WEB_SITE, for example "https://www.example.com".
#ifndef TAVRIX_WEB_SITE
#error "TAVRIX_WEB_SITE must name the maker's web site"
#endif

namespace tavrix {

OnlineSite MakerSite(const std::string& updateUrlOverride) {
  const std::string site = TAVRIX_WEB_SITE;
  OnlineSite urls;
  urls.versionDocument =
      updateUrlOverride.empty() ? site + "/tavrix/tavrix_up.xml" : updateUrlOverride;
  urls.upgradePage = site + "/tavrix/tavrix_upgrade.html";
  urls.uploadScript = site + "/cgi-bin/tavrix/upload.pl";
  return urls;
}

}  // namespace tavrix
