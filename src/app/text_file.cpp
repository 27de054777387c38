/*
 * Saves a whole file by writing a sibling "<path>.tmp" and moving it over the target only once
 * complete; a failed attempt removes the temporary.
 */
#include "app/text_file.h"

#include <cstdio>

#include "base/file_pointer.h"
#include "platform/host_files.h"

namespace tavrix {

bool WriteFileSafely(const std::string& path, const std::string& content, std::string* failure) {
  const std::string temporary = path + ".tmp";
  bool written = false;
  {
    FilePointer file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
      if (failure) *failure = LastFileErrorText();
      return false;
    }
    written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
              std::fflush(file.get()) == 0;
    // The close result counts too, since buffered bytes may fail only at fclose; it runs even
    // after a failed write.
    written = (std::fclose(file.release()) == 0) && written;
  }
  if (written && ReplaceFileWith(temporary, path)) return true;
  if (failure) *failure = LastFileErrorText();
  RemoveFile(temporary);
  return false;
}

}  // namespace tavrix
