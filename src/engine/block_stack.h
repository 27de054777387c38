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
    ++depth_;
    record.kind = kind;
    record.startLine = startLine;
    record.endLine = endLine;
    return record;
  }
  // The top record; an all-zero record when the stack is empty.
  const BlockRecord& Top() const {
    static const BlockRecord kEmpty;
    return depth_ == 0 ? kEmpty : records_.back();
  }
  // The top record, for updating in place; the stack must not be empty.
  BlockRecord& MutableTop() { return records_.back(); }
  void Pop() {
    if (depth_ == 0) return;
    records_.pop_back();
    --depth_;
  }
  void PopTo(int32_t depth) {
    if (depth < 0 || depth >= depth_) return;
    records_.resize(depth);
    depth_ = depth;
  }
  int32_t Depth() const { return depth_; }
  bool Empty() const { return depth_ == 0; }

 private:
  std::vector<BlockRecord> records_;
  // The size of records_, kept beside it: every user function call saves and restores the
  // depths, and the size of a vector of these records costs a division.
  int32_t depth_ = 0;
};

}  // namespace tavrix
