#pragma once
// Internet services for tests: a connected state and one answer for every URL, recording the
// URLs asked for.

#include <string>
#include <vector>

#include "online/internet_service.h"

namespace tavrix::testing {

class CannedInternet final : public InternetService {
 public:
  bool connected = true;
  bool answers = true;
  std::string body;
  std::string failure = "the server did not answer";
  std::vector<std::string> fetched;

  bool IsConnected() override { return connected; }
  bool FetchText(const std::string& url, std::string& text, std::string& reason) override {
    fetched.push_back(url);
    if (!answers) {
      reason = failure;
      return false;
    }
    text = body;
    return true;
  }
};

}  // namespace tavrix::testing
