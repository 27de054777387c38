#pragma once
// The live update check: whether the maker's version document names a version newer than this
// program's, and what the user is told or asked about it.

#include <string>
#include <string_view>

#include "online/code_page.h"
#include "online/internet_service.h"
#include "online/online_site.h"

namespace tavrix {

// This program's version as the version document writes it: 4.0.
inline constexpr int kProgramVersion = 40;

// What the check ends with: a message with an OK button, or a Yes/No question whose Yes opens
// `urlOnYes` in the web browser.
struct UpdateAnswer {
  std::string text;
  std::string urlOnYes;  // empty: the text is a message

  bool IsQuestion() const { return !urlOnYes.empty(); }
};

// The check over the internet services: the connected state, the version document and its
// `version` and `downlink` values. Never throws.
UpdateAnswer CheckForUpdate(InternetService& internet, const CodePage& codePage,
                            const OnlineSite& site);

// The message of a check that could not be made, for `reason` in plain words.
UpdateAnswer UnableToCheck(const std::string& reason);

// A version text of the document ("042") read as "4.2": the first two characters without a
// leading "0", a ".", and the last character.
std::string VersionForDisplay(std::string_view versionText);

// True for an http or https URL with a host and without blanks, quotes or control characters:
// the only kind of address from the network that the program hands to the shell.
bool IsWebUrl(std::string_view url);

}  // namespace tavrix
