#pragma once
// The script value: a Number (double), a String, an Array of values or a Reference to another
// value, in 16 bytes: an 8-byte payload and a tag. A String's text lives in a shared,
// reference-counted record that also caches its numeric readings: copying a String only counts
// one more holder, and appending to a text nobody else holds appends in place. A Number's text
// is formatted only when asked for, and then kept with it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tavrix {

class Variant {
 public:
  enum class Kind : int32_t { Number = 1, String = 2, Array = 3, Reference = 4 };

  static constexpr size_t kMaxDimensions = 8;
  // MakeArray refuses a shape once the running product of its sizes reaches this.
  static constexpr int64_t kElementLimit = 16777216;

  Variant() = default;  // the Number 0
  // Copies are deep: an Array's elements are copied, its storage that was never used stays
  // unused. A Reference copies as a Reference to the same value.
  Variant(const Variant& other) {
    if (other.tag_ == Tag::Number) {
      payload_ = other.payload_;
    } else {
      CopyPayload(other);
    }
  }
  Variant& operator=(const Variant& other) {
    CopyFrom(other);
    return *this;
  }
  // Moves leave the source as the Number 0.
  Variant(Variant&& other) noexcept : payload_(other.payload_), tag_(other.tag_) {
    other.tag_ = Tag::Number;
    other.payload_.number = 0.0;
  }
  Variant& operator=(Variant&& other) noexcept {
    if (this == &other) return *this;
    // `other` may be one of this value's own elements: take it out before the old value goes.
    const Payload payload = other.payload_;
    const Tag tag = other.tag_;
    other.tag_ = Tag::Number;
    other.payload_.number = 0.0;
    if (tag_ != Tag::Number) ReleasePayload();
    payload_ = payload;
    tag_ = tag;
    return *this;
  }
  ~Variant() {
    if (tag_ != Tag::Number) ReleasePayload();
  }

  static Variant Number(double value) {
    Variant variant;
    variant.payload_.number = value;
    return variant;
  }
  static Variant Integer(int32_t value) { return Number(value); }
  static Variant String(std::string text);

  void SetNumber(double value) {
    if (tag_ != Tag::Number) ReleaseToNumber();
    payload_.number = value;
  }
  void SetInteger(int32_t value) { SetNumber(value); }
  void SetString(std::string text);
  // A non-owning pointer for ByRef passing: the target must outlive this value.
  void SetReference(Variant* target);
  // Appends to a String's text, in place when no other value shares it (the Number readings
  // are recomputed when next asked); does nothing to other kinds. Throws std::bad_alloc, the
  // text unchanged, past the text limit (value_memory.h).
  void AppendText(std::string_view text);
  void CopyFrom(const Variant& source) {
    if (tag_ != Tag::Number) return CopyOtherFrom(source);
    // A Number has nothing to release and holds no elements the source could be one of.
    if (source.tag_ == Tag::Number) {
      payload_ = source.payload_;
    } else {
      CopyPayload(source);
    }
  }

  Kind kind() const;
  bool IsNumber() const { return tag_ == Tag::Number || tag_ == Tag::NumberWithText; }
  bool IsString() const { return tag_ == Tag::String; }
  bool IsArray() const { return tag_ == Tag::Array; }
  bool IsReference() const { return tag_ == Tag::Reference; }
  // Operators treat an Array or a Reference operand specially.
  bool IsArraySide() const { return tag_ == Tag::Array || tag_ == Tag::Reference; }
  // The value a Reference points at; nullptr for every other kind.
  Variant* Referent() const { return tag_ == Tag::Reference ? payload_.referent : nullptr; }

  // An Array or a Reference reads as 0 and "".
  double AsNumber() const { return tag_ == Tag::Number ? payload_.number : OtherNumber(); }
  int32_t AsInteger() const {
    return tag_ == Tag::Number ? TruncateToInteger(payload_.number) : OtherInteger();
  }
  const std::string& AsText() const;
  // A Number is true when not 0; a String when not empty (so "0" is true); an Array or a
  // Reference is false.
  bool IsTrue() const { return tag_ == Tag::Number ? payload_.number != 0.0 : OtherIsTrue(); }

  // Convert in place to the Number or String kind (used by the operators).
  void ToNumberKind();
  void ToStringKind();

  // Turns the value into an Array with the given sizes (1 to kMaxDimensions of them, each at
  // least 1) whose elements all read as the Number 0. False, with the value unchanged, for a
  // bad shape, for one whose running product of sizes reaches kElementLimit, or when the
  // memory cannot be had.
  bool MakeArray(std::span<const int32_t> sizes);

  // The element at the given row-major position; nullptr when this is not an Array, the count
  // differs from the dimension count or a subscript is outside 0..size-1. The storage of the
  // element's chunk is made on first use.
  Variant* ElementAt(std::span<const int32_t> subscripts);
  // The same element with shared ownership, for a binding that must outlive the array's shape:
  // the element stays the one the array holds at these subscripts when the array is reshaped
  // with CopyOverlap from a temporary, and stays alive when the array is replaced.
  std::shared_ptr<Variant> SharedElementAt(std::span<const int32_t> subscripts);

  // 0 gives the dimension count (0 when not an Array), 1 to that count the size of that
  // dimension, anything else 0.
  int32_t DimensionSize(int32_t dimension) const;
  // The element at a row-major position when its storage has been made; nullptr otherwise (the
  // element reads as the Number 0), also when this is not an Array.
  const Variant* MadeElement(size_t rowMajorIndex) const;
  // How many elements of an Array have storage so far; storage is made a chunk at a time.
  int64_t MadeElementCount() const;

  // For ReDim: gives this freshly made Array every element of `old` whose subscripts are valid
  // in both shapes, when both are Arrays with the same dimension count; otherwise nothing.
  // The rvalue form moves the elements instead of copying them.
  void CopyOverlap(const Variant& old);
  void CopyOverlap(Variant&& old);

 private:
  struct TextRecord;
  struct ArrayStorage;
  struct ElementBox;

  // Number 0 so that zeroed memory reads as the Number 0. A NumberWithText keeps its value and
  // its text in a TextRecord. A Box is an array element that a binding shares; it never leaves
  // its array's storage.
  enum class Tag : uint8_t { Number, NumberWithText, String, Array, Reference, Box };
  union Payload {
    constexpr Payload() : number(0.0) {}
    double number;
    TextRecord* text;
    ArrayStorage* array;
    Variant* referent;
    ElementBox* box;
  };

  // The payload of `other` taken as this value's own (counted, copied or unboxed); this value
  // holds nothing before.
  void CopyPayload(const Variant& other);
  void CopyOtherFrom(const Variant& source);
  // Releases what the payload holds; the tag and payload are left stale.
  void ReleasePayload();
  void ReleaseToNumber() {
    ReleasePayload();
    tag_ = Tag::Number;
  }
  // Out of range and NaN saturate instead of invoking undefined behaviour.
  static int32_t TruncateToInteger(double value) {
    if (value != value) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
  }
  double OtherNumber() const;
  int32_t OtherInteger() const;
  bool OtherIsTrue() const;
  // The element slot at a row-major index, its chunk made on first use.
  Variant& SlotAt(size_t rowMajorIndex);
  // The value a slot stands for: the slot itself, or the shared value of a Box.
  static Variant& Unboxed(Variant& slot);
  static const Variant& Unboxed(const Variant& slot);
  template <typename Transfer>
  void TransferOverlap(const Variant& old, Transfer transfer);

  mutable Payload payload_;
  mutable Tag tag_ = Tag::Number;  // a Number becomes a NumberWithText when its text is asked
};

}  // namespace tavrix
