#pragma once
// Writing whole text files the way robot files are kept, replacing the old file in one step
// (reading them: base/text_lines.h).

#include <string>

namespace tavrix {

// Writes `content` to `path` so that the file is either replaced whole or left as it was: the
// bytes go to a temporary file beside it, which replaces the old file only once complete. On
// failure `failure`, when given, receives the system's reason.
bool WriteFileSafely(const std::string& path, const std::string& content,
                     std::string* failure = nullptr);

}  // namespace tavrix
