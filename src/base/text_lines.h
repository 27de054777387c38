#pragma once
// Reading whole text files the way robot files are kept: lines end with CR LF or a lone LF,
// byte for byte the same on every host.

#include <string>
#include <vector>

namespace tavrix {

// Reads the file's lines without their line ends. A last line without a line end counts; a line
// end at the very end adds no empty line. False when the file cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

}  // namespace tavrix
