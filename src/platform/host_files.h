#pragma once
// The few file-system operations whose meaning differs between Windows and the native build.
// Each build links exactly one implementation: win32/host_files.cpp or posix/host_files.cpp.

#include <string>
#include <string_view>

namespace tavrix {

// The separator the host's paths use: '\' on Windows, '/' natively.
extern const char kPathSeparator;

// True when c separates folders in a path on this host ('/' is accepted on Windows too).
bool IsPathSeparator(char c);

// Full path of the running executable; empty when the host cannot tell.
std::string ExecutablePath();

bool PathExists(const std::string& path);

// Creates one folder (its parent must exist). False when it could not be created.
bool CreateOneFolder(const std::string& path);

// Replaces `target` with `source` in one step, so that readers see either the old file or the
// complete new one. False when the replacement failed; `target` is then unchanged.
bool ReplaceFileWith(const std::string& source, const std::string& target);

bool RemoveFile(const std::string& path);

// The system's words for why the last file operation of this thread failed.
std::string LastFileErrorText();

// True when both paths name one existing file, for example two spellings that differ only in
// letter case where the file system ignores it.
bool SameFile(const std::string& first, const std::string& second);

// The process's current directory; empty when the host cannot tell (for example after the
// directory was removed).
std::string CurrentDirectory();

// Makes `path` the process's current directory. False when it could not be entered.
bool ChangeCurrentDirectory(const std::string& path);

}  // namespace tavrix
