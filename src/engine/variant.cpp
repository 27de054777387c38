#include "engine/variant.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "engine/number_text.h"
#include "engine/value_memory.h"

namespace tavrix {

static_assert(sizeof(Variant) == 16, "a script value is an 8-byte payload and a tag");

// A String's text, or a Number's text once asked for, with the numeric readings worked out so
// far. Counted by the values that share it.
struct Variant::TextRecord {
  std::string text;
  double number = 0.0;
  int32_t integer = 0;
  uint32_t holders = 1;
  bool numberValid = false;
  bool integerValid = false;
};

// An element a binding shares: the array's slot holds the box, the binding the same value.
struct Variant::ElementBox {
  std::shared_ptr<Variant> value;
};

// An Array's shape and its row-major elements in chunks of 16-byte slots. A chunk is made when
// one of its elements is first used, so a large array costs one pointer per chunk until it is
// filled. What it holds is counted against the array memory bound before it is allocated.
struct Variant::ArrayStorage {
  static constexpr size_t kChunkElements = 1024;
  // What the allocator keeps beside each block it hands out.
  static constexpr int64_t kBlockOverhead = 2 * sizeof(void*);

  std::array<int32_t, kMaxDimensions> sizes{};
  size_t dimensions = 0;
  size_t elementCount = 0;
  std::vector<std::unique_ptr<Variant[]>> chunks;
  int64_t madeCount = 0;
  int64_t countedBytes = 0;

  ArrayStorage(std::span<const int32_t> shape, size_t count) : dimensions(shape.size()) {
    std::copy(shape.begin(), shape.end(), sizes.begin());
    elementCount = count;
    const size_t chunkCount = (count + kChunkElements - 1) / kChunkElements;
    // The storage itself and its chunk table count too: an array of arrays is mostly these.
    Count(static_cast<int64_t>(sizeof(ArrayStorage) + chunkCount * sizeof(chunks[0])) +
          2 * kBlockOverhead);
    chunks.resize(chunkCount);
  }
  ArrayStorage(const ArrayStorage& other) : ArrayStorage(other.Shape(), other.elementCount) {
    for (size_t chunk = 0; chunk < chunks.size(); ++chunk) {
      if (!other.chunks[chunk]) continue;
      Variant* slots = MakeChunk(chunk);
      const Variant* source = other.chunks[chunk].get();
      for (size_t i = 0; i < ChunkSize(chunk); ++i) slots[i].CopyPayload(source[i]);
    }
  }
  ArrayStorage& operator=(const ArrayStorage&) = delete;
  ~ArrayStorage() { ValueMemory::ReleaseArrayBytes(countedBytes); }

  std::span<const int32_t> Shape() const { return {sizes.data(), dimensions}; }
  size_t ChunkSize(size_t chunk) const {
    return std::min(kChunkElements, elementCount - chunk * kChunkElements);
  }
  // Throws std::bad_alloc when the bound would be passed, with nothing allocated.
  Variant* MakeChunk(size_t chunk) {
    const size_t size = ChunkSize(chunk);
    const auto bytes = static_cast<int64_t>(size * sizeof(Variant)) + kBlockOverhead;
    Count(bytes);
    try {
      chunks[chunk].reset(new Variant[size]);
    } catch (const std::bad_alloc&) {
      Count(-bytes);
      throw;
    }
    madeCount += static_cast<int64_t>(size);
    return chunks[chunk].get();
  }
  Variant& Slot(size_t index) {
    const size_t chunk = index / kChunkElements;
    Variant* slots = chunks[chunk] ? chunks[chunk].get() : MakeChunk(chunk);
    return slots[index % kChunkElements];
  }
  const Variant* MadeSlot(size_t index) const {
    const auto& chunk = chunks[index / kChunkElements];
    return chunk ? &chunk[index % kChunkElements] : nullptr;
  }
  // Row-major position of subscripts, or -1 when they do not fit the shape.
  int64_t IndexOf(std::span<const int32_t> subscripts) const {
    if (subscripts.size() != dimensions) return -1;
    size_t index = 0;
    for (size_t i = 0; i < dimensions; ++i) {
      if (subscripts[i] < 0 || subscripts[i] >= sizes[i]) return -1;
      index = index * static_cast<size_t>(sizes[i]) + static_cast<size_t>(subscripts[i]);
    }
    return static_cast<int64_t>(index);
  }

 private:
  void Count(int64_t bytes) {
    ValueMemory::ReserveArrayBytes(bytes);
    countedBytes += bytes;
  }
};

namespace {

const std::string kEmptyText;

bool HasHexPrefix(const std::string& text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

}  // namespace

void Variant::CopyPayload(const Variant& other) {
  switch (other.tag_) {
    case Tag::Number:
    case Tag::Reference:
      payload_ = other.payload_;
      tag_ = other.tag_;
      return;
    case Tag::NumberWithText:
    case Tag::String:
      ++other.payload_.text->holders;
      payload_ = other.payload_;
      tag_ = other.tag_;
      return;
    case Tag::Array:
      payload_.array = new ArrayStorage(*other.payload_.array);
      tag_ = Tag::Array;
      return;
    case Tag::Box: CopyPayload(*other.payload_.box->value); return;
  }
}

void Variant::ReleasePayload() {
  switch (tag_) {
    case Tag::Number:
    case Tag::Reference: return;
    case Tag::NumberWithText:
    case Tag::String:
      if (--payload_.text->holders == 0) delete payload_.text;
      return;
    case Tag::Array: delete payload_.array; return;
    case Tag::Box: delete payload_.box; return;
  }
}

void Variant::CopyOtherFrom(const Variant& source) {
  if (&source == this) return;
  // Copied before the old value goes: `source` may be one of this value's elements, or share
  // its text.
  Variant copy(source);
  *this = std::move(copy);
}

Variant Variant::String(std::string text) {
  Variant variant;
  variant.payload_.text = new TextRecord{std::move(text)};
  variant.tag_ = Tag::String;
  return variant;
}

void Variant::SetString(std::string text) {
  if (tag_ == Tag::String && payload_.text->holders == 1) {
    TextRecord& record = *payload_.text;
    record.text = std::move(text);
    record.numberValid = false;
    record.integerValid = false;
    return;
  }
  *this = String(std::move(text));
}

void Variant::AppendText(std::string_view text) {
  if (tag_ != Tag::String) return;
  TextRecord& record = *payload_.text;
  ValueMemory::CheckTextLength(record.text.size() + text.size());
  if (record.holders > 1) {
    // Shared: this value takes a text of its own, the others keep theirs.
    std::string own;
    own.reserve(record.text.size() + text.size());
    own += record.text;
    own += text;
    *this = String(std::move(own));
    return;
  }
  record.text += text;
  record.numberValid = false;
  record.integerValid = false;
}

void Variant::SetReference(Variant* target) {
  if (tag_ != Tag::Number) ReleasePayload();
  payload_.referent = target;
  tag_ = Tag::Reference;
}

Variant::Kind Variant::kind() const {
  switch (tag_) {
    case Tag::String: return Kind::String;
    case Tag::Array: return Kind::Array;
    case Tag::Reference: return Kind::Reference;
    default: return Kind::Number;
  }
}

double Variant::OtherNumber() const {
  if (tag_ == Tag::NumberWithText) return payload_.text->number;
  if (tag_ != Tag::String) return 0.0;
  TextRecord& record = *payload_.text;
  if (!record.numberValid) {
    if (HasHexPrefix(record.text)) {
      int32_t value;
      ParseHexDigits(std::string_view(record.text).substr(2), value);
      record.number = value;
    } else {
      record.number = TextToNumber(record.text);
    }
    record.numberValid = true;
  }
  return record.number;
}

bool Variant::OtherIsTrue() const {
  switch (tag_) {
    case Tag::NumberWithText: return payload_.text->number != 0.0;
    case Tag::String: return !payload_.text->text.empty();
    default: return false;
  }
}

int32_t Variant::OtherInteger() const {
  switch (tag_) {
    case Tag::NumberWithText: return TruncateToInteger(payload_.text->number);
    case Tag::String: break;
    default: return 0;
  }
  TextRecord& record = *payload_.text;
  if (!record.integerValid) {
    if (HasHexPrefix(record.text)) {
      ParseHexDigits(std::string_view(record.text).substr(2), record.integer);
    } else {
      record.integer = TextToInteger(record.text);
    }
    record.integerValid = true;
  }
  return record.integer;
}

const std::string& Variant::AsText() const {
  switch (tag_) {
    case Tag::Number: {
      // Kept with the value, so the text lives as long as the value stays unchanged.
      const double value = payload_.number;
      payload_.text = new TextRecord{FormatNumber(value), value, 0, 1, true};
      tag_ = Tag::NumberWithText;
      return payload_.text->text;
    }
    case Tag::NumberWithText:
    case Tag::String: return payload_.text->text;
    default: return kEmptyText;
  }
}

void Variant::ToNumberKind() {
  if (!IsNumber()) SetNumber(AsNumber());
}

void Variant::ToStringKind() {
  if (!IsString()) SetString(std::string(AsText()));
}

bool Variant::MakeArray(std::span<const int32_t> sizes) {
  if (sizes.empty() || sizes.size() > kMaxDimensions) return false;
  int64_t total = 1;
  for (int32_t size : sizes) {
    if (size < 1) return false;
    total *= size;
    if (total >= kElementLimit) return false;
  }
  // The new storage is made before the old value goes, so that a failure leaves it intact.
  ArrayStorage* storage;
  try {
    storage = new ArrayStorage(sizes, static_cast<size_t>(total));
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (tag_ != Tag::Number) ReleasePayload();
  payload_.array = storage;
  tag_ = Tag::Array;
  return true;
}

Variant& Variant::Unboxed(Variant& slot) {
  return slot.tag_ == Tag::Box ? *slot.payload_.box->value : slot;
}

const Variant& Variant::Unboxed(const Variant& slot) {
  return slot.tag_ == Tag::Box ? *slot.payload_.box->value : slot;
}

Variant* Variant::ElementAt(std::span<const int32_t> subscripts) {
  if (tag_ != Tag::Array) return nullptr;
  const int64_t index = payload_.array->IndexOf(subscripts);
  if (index < 0) return nullptr;
  return &Unboxed(payload_.array->Slot(static_cast<size_t>(index)));
}

std::shared_ptr<Variant> Variant::SharedElementAt(std::span<const int32_t> subscripts) {
  if (tag_ != Tag::Array) return nullptr;
  const int64_t index = payload_.array->IndexOf(subscripts);
  if (index < 0) return nullptr;
  Variant& slot = payload_.array->Slot(static_cast<size_t>(index));
  if (slot.tag_ == Tag::Box) return slot.payload_.box->value;
  auto box = new ElementBox{std::make_shared<Variant>(std::move(slot))};
  slot.payload_.box = box;
  slot.tag_ = Tag::Box;
  return box->value;
}

int32_t Variant::DimensionSize(int32_t dimension) const {
  if (tag_ != Tag::Array) return 0;
  const ArrayStorage& array = *payload_.array;
  const auto count = static_cast<int32_t>(array.dimensions);
  if (dimension == 0) return count;
  if (dimension < 1 || dimension > count) return 0;
  return array.sizes[dimension - 1];
}

const Variant* Variant::MadeElement(size_t rowMajorIndex) const {
  if (tag_ != Tag::Array || rowMajorIndex >= payload_.array->elementCount) return nullptr;
  const Variant* slot = payload_.array->MadeSlot(rowMajorIndex);
  return slot ? &Unboxed(*slot) : nullptr;
}

int64_t Variant::MadeElementCount() const {
  return tag_ == Tag::Array ? payload_.array->madeCount : 0;
}

template <typename Transfer>
void Variant::TransferOverlap(const Variant& old, Transfer transfer) {
  if (&old == this || tag_ != Tag::Array || old.tag_ != Tag::Array) return;
  ArrayStorage& fresh = *payload_.array;
  const ArrayStorage& source = *old.payload_.array;
  const size_t dimensions = fresh.dimensions;
  if (source.dimensions != dimensions) return;
  std::array<int32_t, kMaxDimensions> overlap{};
  for (size_t i = 0; i < dimensions; ++i) overlap[i] = std::min(source.sizes[i], fresh.sizes[i]);
  // Walk every subscript list inside the overlap, the last dimension fastest.
  std::array<int32_t, kMaxDimensions> subscripts{};
  const std::span<const int32_t> position(subscripts.data(), dimensions);
  while (true) {
    const auto sourceIndex = static_cast<size_t>(source.IndexOf(position));
    if (const Variant* slot = source.MadeSlot(sourceIndex)) {
      transfer(const_cast<Variant&>(*slot),
               fresh.Slot(static_cast<size_t>(fresh.IndexOf(position))));
    }
    size_t dimension = dimensions;
    while (dimension > 0 && ++subscripts[dimension - 1] == overlap[dimension - 1]) {
      subscripts[--dimension] = 0;
    }
    if (dimension == 0) return;
  }
}

void Variant::CopyOverlap(const Variant& old) {
  TransferOverlap(old, [](const Variant& from, Variant& to) { to.CopyFrom(Unboxed(from)); });
}

void Variant::CopyOverlap(Variant&& old) {
  // Slots move as they are, so an element a binding shares stays shared with the new array.
  TransferOverlap(old, [](Variant& from, Variant& to) { to = std::move(from); });
}

}  // namespace tavrix
