#pragma once
// The system's own words for an error code, as a user reads them in a report.

#include <windows.h>

#include <string>

namespace tavrix {

// The message for `code` without its trailing line end, at most 4095 characters; empty when the
// system has no message for it.
inline std::string SystemErrorText(DWORD code) {
  char* message = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&message), 0, nullptr);
  std::string text = length > 0 && message ? std::string(message, length) : std::string();
  if (message) LocalFree(message);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.size() > 4095) text.resize(4095);
  return text;
}

}  // namespace tavrix
