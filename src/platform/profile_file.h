#pragma once
// INI files read and written as the system's profile functions do. Each build links exactly one
// implementation: win32/profile_file.cpp (the profile functions themselves) or
// posix/profile_file.cpp (the same rules on the file's text). Paths should be absolute: the
// system looks for a bare file name in the Windows folder.

#include <string>

namespace tavrix {

// The value of `key` in `section` (both without regard to letter case), at most 65535
// characters; `defaultValue` when there is none.
std::string ReadIniValue(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue);

// Sets the key, adding the section and the key when missing; the file is written through before
// this returns. False when the file could not be written.
bool WriteIniValue(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value);

// Removes the key; true also when there was none. False when the file could not be written.
bool DeleteIniKey(const std::string& path, const std::string& section,
                      const std::string& key);

}  // namespace tavrix
