/*
 * Decides what the live update tells the user. CheckForUpdate asks the internet service whether
 * the system is online, loads the version document through XmlReader and reads the first element's
 * version attribute. An equal or older version ends with the up-to-date message. A newer one
 * becomes a Yes/No question whose address is the document's downlink for majors up to
 * kLastDownloadMajor, or the site's upgrade page above it. Each failure along the way becomes an
 * UnableToCheck message with its reason.
 */
#include "online/live_update.h"

#include "app/robot_file.h"
#include "online/xml_reader.h"

namespace tavrix {
namespace {

constexpr char kNotConnected[] =
    "Failed to connect to Internet. Please check your Internet connection and then try again!";
constexpr char kUpToDate[] = "Tavrix is up to date!";
// The newest major version that is offered as a direct download; a later one gets the upgrade
// page.
constexpr int kLastDownloadMajor = 4;

// Takes the first two characters and drops one leading zero: "042" gives "4", "105" gives "10",
// and a one-character text stays whole.
std::string MajorText(std::string_view versionText) {
  std::string major(versionText.substr(0, 2));
  if (!major.empty() && major[0] == '0') major.erase(0, 1);
  return major;
}

// Only `text` is lowered, so `prefix` must already be lowercase, as both callers' literals are.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

UpdateAnswer UnableToCheck(const std::string& reason) {
  return {"Unable to check for updates: " + reason + ".", {}};
}

std::string VersionForDisplay(std::string_view versionText) {
  if (versionText.empty()) return {};
  return MajorText(versionText) + "." + versionText.back();
}

bool IsWebUrl(std::string_view url) {
  size_t host = 0;
  if (StartsWithIgnoringCase(url, "http://")) {
    host = 7;
  } else if (StartsWithIgnoringCase(url, "https://")) {
    host = 8;
  } else {
    return false;
  }
  if (host >= url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') {
    return false;
  }
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // Blanks, control bytes, DEL and double quotes are refused anywhere in the address, since it
    // is later handed to the shell.
    if (byte <= ' ' || byte == 0x7F || c == '"') return false;
  }
  return true;
}

UpdateAnswer CheckForUpdate(InternetService& internet, const CodePage& codePage,
                            const OnlineSite& site) {
  if (!internet.IsConnected()) return {kNotConnected, {}};
  XmlReader reader(codePage);
  std::string failure;
  if (!reader.LoadUrl(site.versionDocument, internet, &failure)) return UnableToCheck(failure);
  if (!reader.NextElement()) return UnableToCheck("the version document could not be read");
  const std::string versionText = reader.AttributeValue("version");
  if (versionText.empty()) return UnableToCheck("the version document names no version");
  if (ParseDecimal(versionText) <= kProgramVersion) return {kUpToDate, {}};

  const std::string major = MajorText(versionText);
  // The major decides the address: "042" gives major "4" and takes downlink, while "051" gives "5"
  // and takes the upgrade page.
  const std::string target = ParseDecimal(major) <= kLastDownloadMajor
                                 ? reader.AttributeValue("downlink")
                                 : site.upgradePage;
  // The address comes from the network: anything but a web address is not handed to the shell.
  if (!IsWebUrl(target)) {
    return UnableToCheck("the version document names no usable download address");
  }
  return {"A newer version " + VersionForDisplay(versionText) +
              " is available, do you wish to download it now?",
          target};
}

}  // namespace tavrix
