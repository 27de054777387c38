#pragma once
// The fixed file version in an executable's version resource.

#include <string>

namespace tavrix {

// "a.b.c.d" from the four 16-bit parts of the file's fixed file version; empty when the file
// has no version resource.
std::string FileVersionText(const std::string& path);

}  // namespace tavrix
