#pragma once
// The other names a file goes by on the host: its short (8.3) and long forms and the version in
// its version resource. Each build links exactly one implementation: win32/path_names.cpp (the
// system's conversions and version resources) or posix/path_names.cpp (the native build's files
// have one name and no version resources).

#include <string>

namespace tavrix {

// The short form of an existing path; empty when the host cannot give one.
std::string ShortPathName(const std::string& path);

// The long form of a path that may be written with short names; empty when the host cannot
// give one.
std::string LongPathName(const std::string& path);

// "a.b.c.d" from the file's version resource; empty when it has none.
std::string FileVersion(const std::string& path);

}  // namespace tavrix
