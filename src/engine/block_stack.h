#pragma once
// The records that block statements keep while their block runs, and the stacks that hold them.

#include <cstdint>
#include <vector>

#include "engine/token.h"
#include "engine/variant.h"

namespace tavrix {

enum class BlockKind : int32_t { If = 0, While = 1, Do = 2, For = 3, Select = 4 };

struct BlockRecord {
  BlockKind kind = BlockKind::If;
  int32_t startLine = 0;  // the opening line (If, While, Do, For, Select)
  int32_t endLine = 0;    // the closing line the scan found
  Variant limit;          // For records
  Variant step;
  // For records: the variable's token, when the For line's tokens stay the same until the next
  // Prepare; otherwise Next reads the line again.
  const Token* forVariable = nullptr;
  int32_t savedIfDepth = 0;  // loop records: stack depths when the loop was entered
  int32_t savedSelectDepth = 0;
  int32_t savedCallDepth = 0;
};

class BlockStack {
 public:
  // A new record on top, made in place with the kind and lines given and every other field as
  // a new record has it.
  BlockRecord& Push(BlockKind kind, int32_t startLine, int32_t endLine) {
    BlockRecord& record = records_.emplace_back();
    record.kind = kind;
    record.startLine = startLine;
    record.endLine = endLine;
    return record;
  }
  // The top record; an all-zero record when the stack is empty.
  const BlockRecord& Top() const {
    static const BlockRecord kEmpty;
    return records_.empty() ? kEmpty : records_.back();
  }
  // The top record, for updating in place; the stack must not be empty.
  BlockRecord& MutableTop() { return records_.back(); }
  void Pop() {
    if (!records_.empty()) records_.pop_back();
  }
  void PopTo(int32_t depth) {
    if (depth >= 0 && static_cast<size_t>(depth) < records_.size()) records_.resize(depth);
  }
  int32_t Depth() const { return static_cast<int32_t>(records_.size()); }
  bool Empty() const { return records_.empty(); }

 private:
  std::vector<BlockRecord> records_;
};

}  // namespace tavrix
