#include "engine/variant.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "engine/value_memory.h"
#include "engine/number_text.h"

namespace tavrix {

// An Array's shape and its row-major elements; an element stays nullptr until first used, so
// a large array costs one pointer per element until it is filled. What it holds is counted
// against the array memory bound before it is allocated.
struct Variant::ArrayStorage {
  // The heap a made element takes: the value, its shared-ownership block and the allocator's
  // bookkeeping.
  static constexpr int64_t kElementBytes = sizeof(Variant) + 4 * sizeof(void*);

  std::vector<int32_t> sizes;
  // Shared so that a ByRef binding can keep its element alive when the array is reshaped or
  // replaced while the function runs.
  std::vector<std::shared_ptr<Variant>> elements;
  int64_t madeCount = 0;
  int64_t countedBytes = 0;

  ArrayStorage() = default;
  ArrayStorage(const ArrayStorage&) = delete;
  ArrayStorage& operator=(const ArrayStorage&) = delete;
  ~ArrayStorage() { ValueMemory::ReleaseArrayBytes(countedBytes); }

  // Throws std::bad_alloc when the bound would be passed, with nothing allocated.
  void MakeSlots(size_t count) {
    Count(static_cast<int64_t>(count * sizeof(std::shared_ptr<Variant>)));
    elements.resize(count);
  }
  void CountElement() { Count(kElementBytes); }

  // Row-major position of in-range subscripts (one per dimension).
  size_t IndexOf(std::span<const int32_t> subscripts) const {
    size_t index = 0;
    for (size_t i = 0; i < sizes.size(); ++i) index = index * sizes[i] + subscripts[i];
    return index;
  }

 private:
  void Count(int64_t bytes) {
    ValueMemory::ReserveArrayBytes(bytes);
    countedBytes += bytes;
  }
};

namespace {

// A cached number text is short: keep its storage for the next one, but do not hold on to the
// storage of a long string once the value is something else.
constexpr size_t kKeptTextCapacity = 64;

bool HasHexPrefix(const std::string& text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

int32_t TruncateToInteger(double value) {
  // Out of range and NaN saturate instead of invoking undefined behaviour.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

Variant::Variant() = default;

Variant::Variant(const Variant& other)
    : kind_(other.kind_),
      number_(other.number_),
      integer_(other.integer_),
      numberValid_(other.numberValid_),
      integerValid_(other.integerValid_),
      textValid_(other.textValid_),
      // Only a reading of the value is worth copying, not a stale number text.
      text_(other.textValid_ || other.kind_ == Kind::String ? other.text_ : std::string()),
      referent_(other.referent_) {
  if (other.array_) {
    const ArrayStorage& source = *other.array_;
    array_ = std::make_unique<ArrayStorage>();
    array_->sizes = source.sizes;
    array_->MakeSlots(source.elements.size());
    for (size_t i = 0; i < source.elements.size(); ++i) {
      if (!source.elements[i]) continue;
      array_->CountElement();
      array_->elements[i] = std::make_shared<Variant>(*source.elements[i]);
      ++array_->madeCount;
    }
  }
}

Variant& Variant::operator=(const Variant& other) {
  CopyFrom(other);
  return *this;
}

Variant::Variant(Variant&& other) noexcept { TakeValue(other); }

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this == &other) return *this;
  if (!array_) {
    TakeValue(other);  // without elements of our own, `other` cannot be one of them
    return *this;
  }
  // `other` may be one of this value's own elements: take it out before the old value goes.
  Variant taken(std::move(other));
  TakeValue(taken);
  return *this;
}

Variant::~Variant() = default;

void Variant::TakeValue(Variant& other) noexcept {
  kind_ = other.kind_;
  number_ = other.number_;
  integer_ = other.integer_;
  numberValid_ = other.numberValid_;
  integerValid_ = other.integerValid_;
  textValid_ = other.textValid_;
  if (other.textValid_ || other.kind_ == Kind::String) {
    text_ = std::move(other.text_);
    other.text_.clear();
  } else {
    text_.clear();  // a stale reading is not worth carrying over
  }
  referent_ = other.referent_;
  array_ = std::move(other.array_);
  other.kind_ = Kind::Number;
  other.number_ = 0.0;
  other.numberValid_ = true;
  other.integerValid_ = false;
  other.textValid_ = false;
  other.referent_ = nullptr;
}

Variant Variant::Number(double value) {
  Variant variant;
  variant.SetNumber(value);
  return variant;
}

Variant Variant::Integer(int32_t value) {
  Variant variant;
  variant.SetInteger(value);
  return variant;
}

Variant Variant::String(std::string text) {
  Variant variant;
  variant.SetString(std::move(text));
  return variant;
}

void Variant::ReleaseValue() {
  array_.reset();
  referent_ = nullptr;
  if (text_.capacity() > kKeptTextCapacity) {
    std::string().swap(text_);
  } else {
    text_.clear();
  }
}

void Variant::SetEmptyReadings() {
  number_ = 0.0;
  integer_ = 0;
  numberValid_ = true;
  integerValid_ = true;
  textValid_ = true;
}

void Variant::SetNumber(double value) {
  ReleaseValue();
  kind_ = Kind::Number;
  number_ = value;
  numberValid_ = true;
  integerValid_ = false;
  textValid_ = false;
}

void Variant::SetInteger(int32_t value) {
  SetNumber(value);
  integer_ = value;
  integerValid_ = true;
}

void Variant::SetString(std::string text) {
  ReleaseValue();
  kind_ = Kind::String;
  text_ = std::move(text);
  textValid_ = true;
  numberValid_ = false;
  integerValid_ = false;
}

void Variant::AppendText(std::string_view text) {
  if (kind_ != Kind::String) return;
  ValueMemory::CheckTextLength(text_.size() + text.size());
  text_ += text;
  numberValid_ = false;
  integerValid_ = false;
}

void Variant::SetReference(Variant* target) {
  ReleaseValue();
  kind_ = Kind::Reference;
  referent_ = target;
  SetEmptyReadings();
}

void Variant::CopyFrom(const Variant& source) {
  if (&source == this) return;
  if (!array_ && !source.array_) {
    // Plain values (the common case on every line): copy the fields in place, the text only
    // when it is a reading of the value.
    kind_ = source.kind_;
    number_ = source.number_;
    integer_ = source.integer_;
    numberValid_ = source.numberValid_;
    integerValid_ = source.integerValid_;
    textValid_ = source.textValid_;
    if (source.textValid_ || source.kind_ == Kind::String) {
      text_ = source.text_;
    } else {
      text_.clear();
    }
    referent_ = source.referent_;
    return;
  }
  // Copied before the old value goes: `source` may be one of this value's elements.
  Variant copy(source);
  TakeValue(copy);
}

double Variant::AsNumber() const {
  if (!numberValid_) {
    if (HasHexPrefix(text_)) {
      int32_t value;
      ParseHexDigits(std::string_view(text_).substr(2), value);
      number_ = value;
    } else {
      number_ = TextToNumber(text_);
    }
    numberValid_ = true;
  }
  return number_;
}

int32_t Variant::AsInteger() const {
  if (!integerValid_) {
    if (kind_ == Kind::Number) {
      integer_ = TruncateToInteger(number_);
    } else if (HasHexPrefix(text_)) {
      ParseHexDigits(std::string_view(text_).substr(2), integer_);
    } else {
      integer_ = TextToInteger(text_);
    }
    integerValid_ = true;
  }
  return integer_;
}

const std::string& Variant::AsText() const {
  if (!textValid_) {
    text_ = FormatNumber(number_);
    textValid_ = true;
  }
  return text_;
}

void Variant::ToNumberKind() {
  if (kind_ != Kind::Number) SetNumber(AsNumber());
}

void Variant::ToStringKind() {
  if (kind_ != Kind::String) SetString(std::string(AsText()));
}

bool Variant::IsTrue() const {
  switch (kind_) {
    case Kind::Number: return number_ != 0.0;
    case Kind::String: return !text_.empty();
    default: return false;
  }
}

void Variant::ClearSubscripts() {
  if (subscripts_) subscripts_->count = 0;
}

bool Variant::PushSubscript(int32_t subscript) {
  if (!subscripts_) subscripts_ = std::make_unique<SubscriptList>();
  if (subscripts_->count == kMaxDimensions) return false;
  subscripts_->values[subscripts_->count++] = subscript;
  return true;
}

std::span<const int32_t> Variant::Subscripts() const {
  if (!subscripts_) return {};
  return std::span<const int32_t>(subscripts_->values.data(), subscripts_->count);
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
  std::unique_ptr<ArrayStorage> storage;
  try {
    storage = std::make_unique<ArrayStorage>();
    storage->sizes.assign(sizes.begin(), sizes.end());
    storage->MakeSlots(static_cast<size_t>(total));
  } catch (const std::bad_alloc&) {
    return false;
  }
  ReleaseValue();
  kind_ = Kind::Array;
  array_ = std::move(storage);
  SetEmptyReadings();
  return true;
}

std::shared_ptr<Variant>* Variant::ElementSlot(std::span<const int32_t> subscripts) {
  if (kind_ != Kind::Array || subscripts.size() != array_->sizes.size()) return nullptr;
  for (size_t i = 0; i < subscripts.size(); ++i) {
    if (subscripts[i] < 0 || subscripts[i] >= array_->sizes[i]) return nullptr;
  }
  std::shared_ptr<Variant>& element = array_->elements[array_->IndexOf(subscripts)];
  if (!element) {
    array_->CountElement();
    element = std::make_shared<Variant>();
    ++array_->madeCount;
  }
  return &element;
}

Variant* Variant::ElementAt(std::span<const int32_t> subscripts) {
  std::shared_ptr<Variant>* slot = ElementSlot(subscripts);
  return slot ? slot->get() : nullptr;
}

std::shared_ptr<Variant> Variant::SharedElementAt(std::span<const int32_t> subscripts) {
  std::shared_ptr<Variant>* slot = ElementSlot(subscripts);
  return slot ? *slot : nullptr;
}

int32_t Variant::DimensionSize(int32_t dimension) const {
  if (kind_ != Kind::Array) return 0;
  const int32_t count = static_cast<int32_t>(array_->sizes.size());
  if (dimension == 0) return count;
  if (dimension < 1 || dimension > count) return 0;
  return array_->sizes[dimension - 1];
}

const Variant* Variant::MadeElement(size_t rowMajorIndex) const {
  if (kind_ != Kind::Array || rowMajorIndex >= array_->elements.size()) return nullptr;
  return array_->elements[rowMajorIndex].get();
}

int64_t Variant::MadeElementCount() const { return kind_ == Kind::Array ? array_->madeCount : 0; }

template <typename Transfer>
void Variant::TransferOverlap(const ArrayStorage& old, Transfer transfer) {
  ArrayStorage& fresh = *array_;
  const size_t dimensions = fresh.sizes.size();
  std::array<int32_t, kMaxDimensions> overlap{};
  for (size_t i = 0; i < dimensions; ++i) overlap[i] = std::min(old.sizes[i], fresh.sizes[i]);
  // Walk every subscript list inside the overlap, the last dimension fastest.
  std::array<int32_t, kMaxDimensions> subscripts{};
  const std::span<const int32_t> position(subscripts.data(), dimensions);
  while (true) {
    const size_t oldIndex = old.IndexOf(position);
    std::shared_ptr<Variant>& target = fresh.elements[fresh.IndexOf(position)];
    if (old.elements[oldIndex]) {
      if (!target) {
        fresh.CountElement();
        transfer(oldIndex, target);
        ++fresh.madeCount;
      } else {
        transfer(oldIndex, target);
      }
    }
    size_t dimension = dimensions;
    while (dimension > 0 && ++subscripts[dimension - 1] == overlap[dimension - 1]) {
      subscripts[--dimension] = 0;
    }
    if (dimension == 0) return;
  }
}

void Variant::CopyOverlap(const Variant& old) {
  if (&old == this || kind_ != Kind::Array || old.kind_ != Kind::Array) return;
  const ArrayStorage& source = *old.array_;
  if (source.sizes.size() != array_->sizes.size()) return;
  TransferOverlap(source, [&source](size_t oldIndex, std::shared_ptr<Variant>& target) {
    if (target) {
      target->CopyFrom(*source.elements[oldIndex]);
    } else {
      target = std::make_shared<Variant>(*source.elements[oldIndex]);
    }
  });
}

void Variant::CopyOverlap(Variant&& old) {
  if (&old == this || kind_ != Kind::Array || old.kind_ != Kind::Array) return;
  ArrayStorage& source = *old.array_;
  if (source.sizes.size() != array_->sizes.size()) return;
  TransferOverlap(source, [&source](size_t oldIndex, std::shared_ptr<Variant>& target) {
    target = std::move(source.elements[oldIndex]);
    --source.madeCount;
  });
}

}  // namespace tavrix
