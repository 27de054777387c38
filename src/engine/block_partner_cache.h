#pragma once
// What a completed scan of a block learned about its lines: for each opening line (If, While,
// Do, For, Select), its partner lines at its own depth (Else, ElseIf, Case and the closing
// line), in order. The script does not change during a run, so a later execution of the same
// opening line visits only those lines and does exactly what a full scan would do there.

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrix {

class BlockPartnerCache {
 public:
  void Reset(int32_t lineCount) {
    partners_.clear();
    partners_.resize(static_cast<size_t>(lineCount) + 1);
  }
  // The partner lines of an opening line, the closing line last; nullptr until a scan of it
  // completed.
  const std::vector<int32_t>* Find(int32_t openingLine) const {
    return openingLine >= 0 && static_cast<size_t>(openingLine) < partners_.size()
               ? partners_[openingLine].get()
               : nullptr;
  }
  void Keep(int32_t openingLine, std::vector<int32_t> lines) {
    if (openingLine < 0) return;
    if (static_cast<size_t>(openingLine) >= partners_.size()) {
      partners_.resize(static_cast<size_t>(openingLine) + 1);
    }
    partners_[openingLine] = std::make_unique<std::vector<int32_t>>(std::move(lines));
  }

 private:
  std::vector<std::unique_ptr<std::vector<int32_t>>> partners_;
};

}  // namespace tavrix
