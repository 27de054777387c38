#include "base/text_lines.h"

#include <cstdio>

#include "base/file_pointer.h"

namespace tavrix {

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  // Binary mode, so that both builds see the same bytes and a CR is dropped only before LF.
  FilePointer file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;

  std::string content;
  char chunk[16384];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) content.append(chunk, got);
  if (std::ferror(file.get())) return false;

  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    size_t lineEnd = (end > start && end < content.size() && content[end - 1] == '\r') ? end - 1 : end;
    lines.emplace_back(content, start, lineEnd - start);
    start = next;
  }
  return true;
}

}  // namespace tavrix
