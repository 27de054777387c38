/*
 * Tests CheckForUpdate, which fetches the site's version document through a canned internet, reads
 * the tavrix element's version and downlink attributes, and returns an UpdateAnswer. The answer is
 * either a message or a question whose Yes opens a URL. The version text is read as major digits
 * followed by one minor digit, so "105" is 10.5. In the cases, 4.0 and below count as up to date,
 * a newer 4.x offers the downlink, and a higher major version sends Yes to the upgrade page. Every
 * failure stage has its own "Unable to check" text and never asks a question. IsWebUrl and
 * MakerSite are also tested on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/canned_internet.h"
#include "online/latin1_code_page.h"
#include "online/live_update.h"

namespace tavrix {
namespace {

using testing::CannedInternet;
using testing::Latin1CodePage;

// One code page object is passed to every check.
const Latin1CodePage kLatin1;

// Only versionDocument is fetched. upgradePage is the Yes URL for a new major version, and
// uploadScript is only compared in the MakerSite test.
OnlineSite TestSite() {
  OnlineSite site;
  site.versionDocument = "http://127.0.0.1:8080/tavrix/tavrix_up.xml";
  site.upgradePage = "http://127.0.0.1:8080/tavrix/tavrix_upgrade.html";
  site.uploadScript = "http://127.0.0.1:8080/cgi-bin/tavrix/upload.pl";
  return site;
}

// Every fetch from this canned internet answers with `document`. Its defaults leave it connected
// and answering, as the tests that turn those off show.
UpdateAnswer CheckDocument(const std::string& document) {
  CannedInternet internet;
  internet.body = document;
  return CheckForUpdate(internet, kLatin1, TestSite());
}

constexpr char kUpToDate[] = "Tavrix is up to date!";

std::string Offer(const std::string& version) {
  return "A newer version " + version + " is available, do you wish to download it now?";
}

TEST(VersionCheck, TheVersionTextDecidesBetweenUpToDateADownloadAndTheUpgradePage) {
  struct Case {
    const char* version;
    const char* text;  // the answer's text
    const char* url;   // opened on Yes; empty for a message
  };
  const std::string offer41 = Offer("4.1");
  const std::string offer50 = Offer("5.0");
  const std::string offer105 = Offer("10.5");
  const std::string offer42 = Offer("4.2");
  // "042" still offers the document's link unchanged. "40" without a leading zero reads as 4.0.
  // Text that is not a number, such as "abc", counts as not newer rather than as an error.
  const Case cases[] = {
      {"041", offer41.c_str(), "http://downloads.example/tavrix41.exe"},
      {"042", offer42.c_str(), "http://downloads.example/tavrix41.exe"},
      {"050", offer50.c_str(), "http://127.0.0.1:8080/tavrix/tavrix_upgrade.html"},
      {"105", offer105.c_str(), "http://127.0.0.1:8080/tavrix/tavrix_upgrade.html"},
      {"040", kUpToDate, ""},
      {"40", kUpToDate, ""},
      {"039", kUpToDate, ""},
      {"abc", kUpToDate, ""},
  };
  for (const Case& c : cases) {
    const UpdateAnswer answer =
        CheckDocument(std::string("<tavrix version=\"") + c.version +
                      "\" downlink=\"http://downloads.example/tavrix41.exe\"/>");
    EXPECT_EQ(answer.text, c.text) << c.version;
    EXPECT_EQ(answer.urlOnYes, c.url) << c.version;
    // A question is asked exactly when there is a URL to open.
    EXPECT_EQ(answer.IsQuestion(), c.url[0] != 0) << c.version;
  }
}

TEST(VersionCheck, AWholeDocumentWithItsExtrasAndEncodedLinkIsRead) {
  // An XML declaration, a comment, single quotes, a newline between attributes and a child element
  // are all accepted, and &amp; in the link is decoded to &.
  const UpdateAnswer answer = CheckDocument(
      "<?xml version=\"1.0\"?>\n<!-- the latest Tavrix -->\n"
      "<tavrix version='042'\ndownlink=\"https://dl.example/get?file=tavrix&amp;v=42\">\n"
      "  <note>Faster robots</note>\n</tavrix>\n");
  EXPECT_EQ(answer.text, Offer("4.2"));
  EXPECT_EQ(answer.urlOnYes, "https://dl.example/get?file=tavrix&v=42");
}

TEST(VersionCheck, FailuresAreNeverReportedAsUpToDate) {
  struct Case {
    const char* document;
    const char* text;
  };
  // The failure texts in turn: an empty body; mismatched tags; a body that is not XML; an unquoted
  // attribute value; no version attribute; an empty version.
  const Case cases[] = {
      {"", "Unable to check for updates: the server sent an empty answer."},
      {"<tavrix version=\"041\"><a></b></tavrix>",
       "Unable to check for updates: the version document could not be read."},
      {"Not Found", "Unable to check for updates: the version document could not be read."},
      {"<tavrix version=042 downlink=\"http://a/b\"/>",
       "Unable to check for updates: the version document names no version."},
      {"<tavrix downlink=\"http://a/b\"/>",
       "Unable to check for updates: the version document names no version."},
      {"<tavrix version=\"\"/>",
       "Unable to check for updates: the version document names no version."},
  };
  for (const Case& c : cases) {
    const UpdateAnswer answer = CheckDocument(c.document);
    EXPECT_EQ(answer.text, c.text) << c.document;
    EXPECT_FALSE(answer.IsQuestion()) << c.document;
  }

  // When the server does not answer, its failure text follows the prefix and gets a full stop
  // added.
  CannedInternet internet;
  internet.answers = false;
  internet.failure = "the server answered with HTTP status 404";
  const UpdateAnswer unanswered = CheckForUpdate(internet, kLatin1, TestSite());
  EXPECT_EQ(unanswered.text,
            "Unable to check for updates: the server answered with HTTP status 404.");
  // Exactly one URL is requested, the version document, and it is not fetched a second time.
  EXPECT_EQ(internet.fetched,
            std::vector<std::string>{"http://127.0.0.1:8080/tavrix/tavrix_up.xml"});
}

TEST(VersionCheck, OnlyAWebAddressFromTheDocumentIsOffered) {
  // For a newer 4.x, a link is offered only if it passes IsWebUrl. A bare file name, a file: or
  // javascript: address, a missing host, a space, or a quote all give the "no usable download
  // address" message.
  const char* links[] = {
      "", "calc.exe", "file:///C:/windows/system32/calc.exe", "C:\\evil.exe",
      "http://", "http:///path", "http://host/a b", "http://host/\"x", "javascript:alert(1)",
      "\"http://host/\" & calc",
  };
  for (const char* link : links) {
    const UpdateAnswer answer =
        CheckDocument(std::string("<tavrix version=\"041\" downlink='") + link + "'/>");
    EXPECT_EQ(answer.text,
              "Unable to check for updates: the version document names no usable download "
              "address.")
        << link;
    EXPECT_FALSE(answer.IsQuestion()) << link;
  }
  // A new major version goes to the upgrade page whatever the link.
  EXPECT_EQ(CheckDocument("<tavrix version=\"050\" downlink='calc.exe'/>").urlOnYes,
            "http://127.0.0.1:8080/tavrix/tavrix_upgrade.html");
}

// With no connection there is a separate message and nothing is fetched.
TEST(VersionCheck, WithoutAConnectionNothingIsFetched) {
  CannedInternet internet;
  internet.connected = false;
  internet.body = "<tavrix version=\"041\" downlink=\"http://a/b\"/>";
  const UpdateAnswer answer = CheckForUpdate(internet, kLatin1, TestSite());
  EXPECT_EQ(answer.text,
            "Failed to connect to Internet. Please check your Internet connection and then try "
            "again!");
  EXPECT_FALSE(answer.IsQuestion());
  EXPECT_TRUE(internet.fetched.empty());
}

TEST(VersionCheck, WebUrls) {
  struct Case {
    const char* url;
    bool web;
  };
  // A web URL needs http or https in any letter case, then "://", then a non-empty host before "/"
  // or "?". A port is allowed. Tabs, DEL and leading spaces are refused.
  const Case cases[] = {
      {"http://a", true},          {"HTTPS://a.example/x?y=1&z", true},
      {"https://a:8080/", true},   {"ftp://a/b", false},
      {"http:/a", false},          {"https://", false},
      {"https://?q", false},       {"http://a/\tb", false},
      {"http://a/\x7f", false},    {" http://a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebUrl(c.url), c.web) << c.url;
}

TEST(VersionCheck, TheSiteOfTheBuildGivesWayToAnUpdateUrlOfTheEnvironment) {
  // With an empty argument MakerSite gives the built-in site, which must itself pass IsWebUrl.
  const OnlineSite built = MakerSite("");
  EXPECT_TRUE(IsWebUrl(built.versionDocument)) << built.versionDocument;
  // The base is found by cutting the known suffix; all three URLs must then sit under that same
  // base.
  const std::string site = built.versionDocument.substr(
      0, built.versionDocument.size() - std::string("/tavrix/tavrix_up.xml").size());
  EXPECT_EQ(built.versionDocument, site + "/tavrix/tavrix_up.xml");
  EXPECT_EQ(built.upgradePage, site + "/tavrix/tavrix_upgrade.html");
  EXPECT_EQ(built.uploadScript, site + "/cgi-bin/tavrix/upload.pl");

  // A non-empty argument replaces only the version document and keeps the other two URLs.
  const OnlineSite mirrored = MakerSite("http://127.0.0.1:4242/up.xml");
  EXPECT_EQ(mirrored.versionDocument, "http://127.0.0.1:4242/up.xml");
  EXPECT_EQ(mirrored.upgradePage, built.upgradePage);
  EXPECT_EQ(mirrored.uploadScript, built.uploadScript);
}

}  // namespace
}  // namespace tavrix
