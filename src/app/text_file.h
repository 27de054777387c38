#pragma once
// Reading and writing whole text files the way robot files are kept: lines end with CR LF or a
// lone LF when read, and with CR LF when written, byte for byte the same on every host.

#include <string>
#include <vector>

namespace tavrix {

// Reads the file's lines without their line ends. A last line without a line end counts; a line
// end at the very end adds no empty line. False when the file cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Writes `content` to `path` so that the file is either replaced whole or left as it was: the
// bytes go to a temporary file beside it, which replaces the old file only once complete. On
// failure `failure`, when given, receives the system's reason.
bool WriteFileSafely(const std::string& path, const std::string& content,
                     std::string* failure = nullptr);

}  // namespace tavrix
