#pragma once
// Reading a text from a Win32 function that fills a caller's buffer and answers the text's
// length, or the size it needs when the buffer is too small, or 0 on failure.

#include <windows.h>

#include <string>
#include <vector>

namespace tavrix {

// `query(buffer, size)` calls the function; the buffer grows until the text fits.
template <typename Query>
std::string QueryText(Query query) {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD length = query(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

}  // namespace tavrix
