#pragma once
// The tokens of each script line, kept from the first time the line was tokenised without an
// error, so that loops, block scans and function calls do not split the same text again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/token.h"

namespace tavrix {

class LineTokenCache {
 public:
  // Forgets every line; the script has `lineCount` lines numbered from 1.
  void Reset(int32_t lineCount) {
    lines_.clear();
    lines_.resize(static_cast<size_t>(lineCount) + 1);
  }
  // The kept tokens of a line, or nullptr.
  const TokenList* Find(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < lines_.size() ? lines_[index].get()
                                                                     : nullptr;
  }
  // Keeps `tokens` for the line (`index` at least 0). A kept list never moves, so callers may
  // hold on to it while nested executions fill in other lines.
  const TokenList& Keep(int32_t index, TokenList&& tokens) {
    if (static_cast<size_t>(index) >= lines_.size()) lines_.resize(static_cast<size_t>(index) + 1);
    lines_[index] = std::make_unique<TokenList>(std::move(tokens));
    lines_[index]->MarkKept();
    return *lines_[index];
  }

 private:
  std::vector<std::unique_ptr<TokenList>> lines_;
};

}  // namespace tavrix
