#pragma once
// The lines of the running robot's script, addressed by a 1-based index.

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix {

struct ScriptLine {
  std::string text;    // as read, without its line end
  int32_t lineNumber;  // position in the [Script] section, comment lines counted
};

class ScriptLineStore {
 public:
  // Appends the lines of the robot file's [Script] section, skipping comment lines. False (and
  // nothing added) when the file cannot be read or has no [Script] line from its eighth on.
  bool LoadRobotScript(const std::string& path);

  // Appends a line; a last stored line that is empty or starts with ";" is replaced instead,
  // so such lines survive only at the very end of the script.
  void AddLine(int32_t lineNumber, std::string text);

  // Makes the lines added so far addressable; called after the last AddLine, before a run.
  void BuildIndex() { indexedCount_ = static_cast<int32_t>(lines_.size()); }

  // The text at a 1-based index, or nullptr outside 1 to Count().
  const std::string* GetLine(int32_t index) const;
  // The stored line number at a 1-based index, or -1 outside 1 to Count().
  int32_t GetLineNumber(int32_t index) const;
  int32_t Count() const { return indexedCount_; }

  void Clear();

 private:
  std::vector<ScriptLine> lines_;
  int32_t indexedCount_ = 0;
};

}  // namespace tavrix
