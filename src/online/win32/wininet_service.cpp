#include "online/win32/wininet_service.h"

#include <vector>

namespace tavrix {
namespace {

constexpr char kAgent[] = "Tavrix";
constexpr DWORD kBlockSize = 4096;

DWORD HttpNumber(HINTERNET request, DWORD item, bool& known) {
  DWORD number = 0;
  DWORD size = sizeof number;
  known = HttpQueryInfoA(request, item | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr) != FALSE;
  return number;
}

}  // namespace

WinInetService::WinInetService(DWORD timeoutMs) : timeoutMs_(timeoutMs) {}

bool WinInetService::IsConnected() {
  DWORD state = 0;
  return InternetGetConnectedState(&state, 0) && state != INTERNET_CONNECTION_OFFLINE;
}

bool WinInetService::FetchText(const std::string& url, std::string& body, std::string& failure) {
  body.clear();
  const HINTERNET session =
      InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (session == nullptr) {
    failure = "the internet services could not be started";
    return false;
  }
  if (!Track(kSession, session)) {
    failure = TimedOutText();
    return false;
  }
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                       INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD timeout = timeoutMs_;
    InternetSetOptionA(session, option, &timeout, sizeof timeout);
  }
  bool fetched = false;
  // Always from the server: a copy kept from an earlier check may be out of date.
  const HINTERNET request = InternetOpenUrlA(
      session, url.c_str(), nullptr, 0,
      INTERNET_FLAG_TRANSFER_ASCII | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
  if (request == nullptr) {
    failure = FailureText(GetLastError());
  } else if (!Track(kRequest, request)) {
    failure = TimedOutText();
  } else {
    bool known = false;
    const DWORD status = HttpNumber(request, HTTP_QUERY_STATUS_CODE, known);
    bool lengthKnown = false;
    const DWORD announced = HttpNumber(request, HTTP_QUERY_CONTENT_LENGTH, lengthKnown);
    if (known && (status < 200 || status > 299)) {
      failure = "the server answered with HTTP status " + std::to_string(status);
    } else {
      std::vector<char> block(kBlockSize);
      for (;;) {
        DWORD read = 0;
        if (!InternetReadFile(request, block.data(), kBlockSize, &read)) {
          failure = FailureText(GetLastError());
          break;
        }
        if (read == 0) {
          // A connection that closed early ends the reads as if the answer were complete.
          fetched = !lengthKnown || body.size() == announced;
          if (!fetched) failure = "the answer broke off";
          break;
        }
        if (body.size() + read > kMaxAnswer) {
          failure = "the answer is too large";
          break;
        }
        body.append(block.data(), read);
      }
    }
    Release(kRequest);
  }
  Release(kSession);
  if (!fetched) body.clear();
  return fetched;
}

void WinInetService::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  // The request first: closing the handle a blocked call uses makes that call return.
  for (Slot slot : {kRequest, kSession}) {
    if (handles_[slot] != nullptr) InternetCloseHandle(handles_[slot]);
    handles_[slot] = nullptr;
  }
}

bool WinInetService::Track(Slot slot, HINTERNET handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (cancelled_) {
    InternetCloseHandle(handle);
    return false;
  }
  handles_[slot] = handle;
  return true;
}

void WinInetService::Release(Slot slot) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (handles_[slot] != nullptr) InternetCloseHandle(handles_[slot]);
  handles_[slot] = nullptr;
}

std::string WinInetService::TimedOutText() const {
  const DWORD seconds = (timeoutMs_ + 999) / 1000;
  return "the server did not answer within " + std::to_string(seconds) +
         (seconds == 1 ? " second" : " seconds");
}

std::string WinInetService::FailureText(DWORD error) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cancelled_) return TimedOutText();
  }
  switch (error) {
    case ERROR_INTERNET_TIMEOUT:
      return TimedOutText();
    case ERROR_INTERNET_NAME_NOT_RESOLVED:
      return "the server's name could not be found";
    case ERROR_INTERNET_CANNOT_CONNECT:
      return "the server could not be reached";
    default:
      return "the server could not be reached (error " + std::to_string(error) + ")";
  }
}

}  // namespace tavrix
