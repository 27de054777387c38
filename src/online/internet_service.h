#pragma once
// The internet services the online commands use: the system's connected state and the text of
// a web resource. The program uses win32/wininet_service.h; tests give their own answers.

#include <string>

namespace tavrix {

class InternetService {
 public:
  virtual ~InternetService() = default;
  // False only when the system says it is offline.
  virtual bool IsConnected() = 0;
  // The whole body of `url` when the server answered with success; otherwise false, with the
  // reason in plain words (one sentence, no final full stop) in `failure`.
  virtual bool FetchText(const std::string& url, std::string& body, std::string& failure) = 0;
};

}  // namespace tavrix
