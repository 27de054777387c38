#pragma once
// The internet services through the system's WinINet library: the connected state and the
// text of a web resource, with a bound on how long a server that does not answer can keep a
// caller waiting, and a way for another thread to end a fetch at once.

#include <windows.h>
#include <wininet.h>

#include <mutex>

#include "online/internet_service.h"

namespace tavrix {

class WinInetService final : public InternetService {
 public:
  // Connecting, sending and each wait for data give up after `timeoutMs`.
  explicit WinInetService(DWORD timeoutMs);

  bool IsConnected() override;
  bool FetchText(const std::string& url, std::string& body, std::string& failure) override;

  // From any thread: refuses later fetches as timed out, and ends the one in progress where the
  // system can (Windows can; Wine ends it at its time-out).
  void Cancel();

  // The most an answer may hold; a version document is a few hundred bytes.
  static constexpr size_t kMaxAnswer = 1 << 20;
  // The time-out of the program's checks, for each step and for the whole.
  static constexpr DWORD kCheckTimeoutMs = 15000;

  // "the server did not answer within N seconds"
  std::string TimedOutText() const;

 private:
  enum Slot { kSession, kConnection, kRequest, kSlots };

  // Takes `handle` as one that Cancel closes; false (handle closed) when already cancelled.
  bool Track(Slot slot, HINTERNET handle);
  // Closes the handle of `slot` unless Cancel already did.
  void Release(Slot slot);
  std::string FailureText(DWORD error) const;
  // Sends the request for `url` on the open session and reads the answer.
  bool Request(HINTERNET session, const std::string& url, std::string& body,
               std::string& failure);
  void SetTimeouts(HINTERNET handle) const;
  bool ReadAnswer(HINTERNET request, std::string& body, std::string& failure);

  const DWORD timeoutMs_;
  DWORD started_ = 0;  // when the fetch in progress began, in the system's ticks
  mutable std::mutex mutex_;
  HINTERNET handles_[kSlots] = {nullptr, nullptr, nullptr};
  bool cancelled_ = false;
};

}  // namespace tavrix
