/*
 * Fetches the text of an http or https address through WinINet and reports each failure as a
 * sentence. FetchText opens a session. Request cracks the address and opens a connection and a GET
 * request on it. ReadAnswer checks the status and reads the body in blocks. Every handle goes
 * through Track into handles_, which the mutex shares with Cancel, so another thread can close the
 * handles while a call blocks. Nothing clears cancelled_, so after Cancel each later Track fails.
 * Whichever way Request ends, FetchText releases the request, the connection and the session,
 * innermost first.
 */
#include "online/win32/wininet_service.h"

#include <vector>

namespace tavrix {
namespace {

constexpr char kAgent[] = "Tavrix";
constexpr DWORD kBlockSize = 4096;

// Asks for the header as a number. `known` is false when the query fails, and the result is then
// the 0 it started from.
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
  // Taken before anything can block, so FailureText can tell from the elapsed ticks that a failure
  // came at or after the time-out.
  started_ = GetTickCount();
  const HINTERNET session =
      InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (session == nullptr) {
    failure = "the internet services could not be started";
    return false;
  }
  // Registered at once so that a Cancel from another thread can close it. When Cancel has already
  // run, Track closes the session itself and the fetch is reported as timed out.
  if (!Track(kSession, session)) {
    failure = TimedOutText();
    return false;
  }
  SetTimeouts(session);
  const bool fetched = Request(session, url, body, failure);
  // Innermost first, as Cancel does; slots never filled, or already closed by Cancel, hold null
  // and are skipped.
  Release(kRequest);
  Release(kConnection);
  Release(kSession);
  // A fetch that failed part way through reading leaves no partial text behind.
  if (!fetched) body.clear();
  return fetched;
}

bool WinInetService::Request(HINTERNET session, const std::string& url, std::string& body,
                             std::string& failure) {
  URL_COMPONENTSA parts = {};
  parts.dwStructSize = sizeof parts;
  // Lengths of 1 ask for pointers into `url` instead of copies.
  parts.dwHostNameLength = 1;
  parts.dwUrlPathLength = 1;
  parts.dwExtraInfoLength = 1;
  // Any other scheme, such as ftp, and an address without a host all get the same text.
  if (!InternetCrackUrlA(url.c_str(), 0, 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) ||
      parts.dwHostNameLength == 0) {
    failure = "its address is not a web address";
    return false;
  }
  // The cracked parts point into `url` and are not ended at their length, so each is copied by
  // pointer and length.
  const std::string host(parts.lpszHostName, parts.dwHostNameLength);
  std::string object(parts.lpszUrlPath ? parts.lpszUrlPath : "", parts.dwUrlPathLength);
  if (parts.lpszExtraInfo) object.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  // An address with neither path nor query, a bare host, still asks for the root.
  if (object.empty()) object = "/";

  const HINTERNET connection = InternetConnectA(session, host.c_str(), parts.nPort, nullptr,
                                                nullptr, INTERNET_SERVICE_HTTP, 0, 0);
  if (connection == nullptr) {
    failure = FailureText(GetLastError());
    return false;
  }
  if (!Track(kConnection, connection)) {
    failure = TimedOutText();
    return false;
  }
  // Always from the server: a copy kept from an earlier check may be out of date.
  DWORD flags = INTERNET_FLAG_TRANSFER_ASCII | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
  if (parts.nScheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
  const HINTERNET request =
      HttpOpenRequestA(connection, "GET", object.c_str(), nullptr, nullptr, nullptr, flags, 0);
  if (request == nullptr) {
    failure = FailureText(GetLastError());
    return false;
  }
  if (!Track(kRequest, request)) {
    failure = TimedOutText();
    return false;
  }
  // On the request as well: not every WinINet hands the session's time-outs down to it.
  SetTimeouts(request);
  // Sent with no extra headers and no body; this is where the server is actually reached, so its
  // error goes through FailureText.
  if (!HttpSendRequestA(request, nullptr, 0, nullptr, 0)) {
    failure = FailureText(GetLastError());
    return false;
  }
  return ReadAnswer(request, body, failure);
}

void WinInetService::SetTimeouts(HINTERNET handle) const {
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                       INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    // A fresh copy each time, since the option takes a pointer to the value; a refused option is
    // ignored and leaves the library's own time-out.
    DWORD timeout = timeoutMs_;
    InternetSetOptionA(handle, option, &timeout, sizeof timeout);
  }
}

bool WinInetService::ReadAnswer(HINTERNET request, std::string& body, std::string& failure) {
  bool known = false;
  const DWORD status = HttpNumber(request, HTTP_QUERY_STATUS_CODE, known);
  // Only a status that WinINet reports and that lies outside 200 to 299 fails; an unknown status
  // goes on to the reading.
  if (known && (status < 200 || status > 299)) {
    failure = "the server answered with HTTP status " + std::to_string(status);
    return false;
  }
  bool lengthKnown = false;
  const DWORD announced = HttpNumber(request, HTTP_QUERY_CONTENT_LENGTH, lengthKnown);
  std::vector<char> block(kBlockSize);
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(request, block.data(), kBlockSize, &read)) {
      failure = FailureText(GetLastError());
      return false;
    }
    if (read == 0) break;
    // Checked before appending, so the body never passes kMaxAnswer (1 << 20, 1048576 bytes): with
    // 1048000 bytes held, a full block of 4096 fails.
    if (body.size() + read > kMaxAnswer) {
      failure = "the answer is too large";
      return false;
    }
    body.append(block.data(), read);
  }
  // A connection that closed early ends the reads as if the answer were complete.
  if (lengthKnown && body.size() != announced) {
    failure = "the answer broke off";
    return false;
  }
  return true;
}

void WinInetService::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  // The innermost first: closing the handle a blocked call uses makes that call return.
  for (Slot slot : {kRequest, kConnection, kSession}) {
    if (handles_[slot] != nullptr) InternetCloseHandle(handles_[slot]);
    // Cleared so that the later Release of this slot does not close the handle a second time.
    handles_[slot] = nullptr;
  }
}

bool WinInetService::Track(Slot slot, HINTERNET handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Under the lock, the check and the store are one step against Cancel: a handle is either stored
  // before Cancel runs and closed by it, or closed here.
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
  // Rounds up: 15000 ms gives 15, 1500 gives 2, and 500 gives 1, which takes the singular.
  const DWORD seconds = (timeoutMs_ + 999) / 1000;
  return "the server did not answer within " + std::to_string(seconds) +
         (seconds == 1 ? " second" : " seconds");
}

std::string WinInetService::FailureText(DWORD error) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A call cut short by Cancel fails with whatever error its closed handle gives, so any failure
    // after Cancel reads as a time-out.
    if (cancelled_) return TimedOutText();
  }
  // Some WinINets report a time-out as an aborted connection.
  if (error == ERROR_INTERNET_TIMEOUT || GetTickCount() - started_ >= timeoutMs_) {
    return TimedOutText();
  }
  switch (error) {
    case ERROR_INTERNET_NAME_NOT_RESOLVED:
      return "the server's name could not be found";
    case ERROR_INTERNET_CANNOT_CONNECT:
      return "the server could not be reached";
    default:
      return "the server could not be reached (error " + std::to_string(error) + ")";
  }
}

}  // namespace tavrix
