/*
 * Reads the lines after a robot file's "[Script]" header into lines_ with their positions, and
 * serves them by a 1-based index. AddLine lets an empty or ";" line stand only until the next line
 * takes its place. The getters reach only the lines counted by the last BuildIndex.
 */
#include "engine/script_line_store.h"

#include "base/text_lines.h"

namespace tavrix {
namespace {

constexpr int kScriptHeaderEarliestLine = 8;

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool ScriptLineStore::LoadRobotScript(const std::string& path) {
  std::vector<std::string> fileLines;
  if (!ReadTextLines(path, fileLines)) return false;

  // The general section occupies the first lines; "[Script]" is looked for from the eighth on.
  size_t header = kScriptHeaderEarliestLine - 1;
  while (header < fileLines.size() && fileLines[header] != "[Script]") ++header;
  if (header >= fileLines.size()) return false;

  // Counts every line after the header, skipped comments too: with lines "a", "Comment: x", "b",
  // line "b" is stored with number 3.
  int32_t lineNumber = 0;
  for (size_t i = header + 1; i < fileLines.size(); ++i) {
    ++lineNumber;
    std::string& line = fileLines[i];
    // Only these two spellings at the very start of a line are skipped.
    if (StartsWith(line, "Comment:") || StartsWith(line, "comment:")) continue;
    AddLine(lineNumber, std::move(line));
  }
  return true;
}

void ScriptLineStore::AddLine(int32_t lineNumber, std::string text) {
  if (!lines_.empty()) {
    ScriptLine& last = lines_.back();
    if (last.text.empty() || last.text[0] == ';') {
      last.text = std::move(text);
      last.lineNumber = lineNumber;
      return;
    }
  }
  lines_.push_back({std::move(text), lineNumber});
}

const std::string* ScriptLineStore::GetLine(int32_t index) const {
  if (index < 1 || index > indexedCount_) return nullptr;
  return &lines_[index - 1].text;
}

int32_t ScriptLineStore::GetLineNumber(int32_t index) const {
  if (index < 1 || index > indexedCount_) return -1;
  return lines_[index - 1].lineNumber;
}

void ScriptLineStore::Clear() {
  lines_.clear();
  indexedCount_ = 0;
}

}  // namespace tavrix
