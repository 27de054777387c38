#pragma once
// A C file that closes itself when it goes out of scope.

#include <cstdio>
#include <memory>

namespace tavrix {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace tavrix
