#pragma once
// The script value: a Number (double), a String, an Array of values or a Reference to another
// value. A Number's text and a String's numeric readings are computed once and cached until the
// value changes.

#include <array>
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

  Variant();  // the Number 0
  // Copies are deep: an Array's existing elements are copied, its unmade ones stay unmade. A
  // Reference copies as a Reference to the same value. Neither copying nor moving carries the
  // pending subscript list: it belongs to the variable, not to its value.
  Variant(const Variant& other);
  Variant& operator=(const Variant& other);
  // Moves leave the source as the Number 0.
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant&& other) noexcept;
  ~Variant();

  static Variant Number(double value);
  static Variant Integer(int32_t value);
  static Variant String(std::string text);

  void SetNumber(double value);
  // Stores the integer and its exact double; the kind is Number.
  void SetInteger(int32_t value);
  void SetString(std::string text);
  // A non-owning pointer for ByRef passing: the target must outlive this value.
  void SetReference(Variant* target);
  // Appends to a String's text in place (the Number readings are recomputed when next asked);
  // does nothing to other kinds. Throws std::bad_alloc, the text unchanged, past the text
  // limit (value_memory.h).
  void AppendText(std::string_view text);
  void CopyFrom(const Variant& source);

  Kind kind() const { return kind_; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsReference() const { return kind_ == Kind::Reference; }
  // Operators treat an Array or a Reference operand specially.
  bool IsArraySide() const { return kind_ == Kind::Array || kind_ == Kind::Reference; }
  // The value a Reference points at; nullptr for every other kind.
  Variant* Referent() const { return kind_ == Kind::Reference ? referent_ : nullptr; }

  // An Array or a Reference reads as 0 and "".
  double AsNumber() const;
  int32_t AsInteger() const;
  const std::string& AsText() const;
  // A Number is true when not 0; a String when not empty (so "0" is true); an Array or a
  // Reference is false.
  bool IsTrue() const;

  // Convert in place to the Number or String kind (used by the operators).
  void ToNumberKind();
  void ToStringKind();

  // The pending subscript list, filled before MakeArray (sizes) or ElementAt (positions).
  void ClearSubscripts();
  // False when kMaxDimensions subscripts are already pushed.
  bool PushSubscript(int32_t subscript);
  std::span<const int32_t> Subscripts() const;

  // Turns the value into an Array of unmade elements with the given sizes (1 to kMaxDimensions
  // of them, each at least 1). False, with the value unchanged, for a bad shape, for one whose
  // running product of sizes reaches kElementLimit, or when the memory cannot be had.
  bool MakeArray(std::span<const int32_t> sizes);
  bool MakeArray() { return MakeArray(Subscripts()); }

  // The element at the given row-major position, made as the Number 0 on first use; nullptr
  // when this is not an Array, the count differs from the dimension count or a subscript is
  // outside 0..size-1. The form with an explicit list lets a caller evaluate nested
  // subscripts of the same array without sharing one pending list.
  Variant* ElementAt(std::span<const int32_t> subscripts);
  // The same element with shared ownership, for a binding that must outlive the array's shape.
  std::shared_ptr<Variant> SharedElementAt(std::span<const int32_t> subscripts);
  Variant* ElementAt() { return ElementAt(Subscripts()); }

  // 0 gives the dimension count (0 when not an Array), 1 to that count the size of that
  // dimension, anything else 0.
  int32_t DimensionSize(int32_t dimension) const;
  // The element at a row-major position when it has been made; nullptr otherwise (an unmade
  // element reads as the Number 0), also when this is not an Array.
  const Variant* MadeElement(size_t rowMajorIndex) const;
  // How many elements of an Array have been made so far.
  int64_t MadeElementCount() const;

  // For ReDim: gives this freshly made Array every element of `old` whose subscripts are valid
  // in both shapes, when both are Arrays with the same dimension count; otherwise nothing.
  // The rvalue form moves the elements instead of copying them.
  void CopyOverlap(const Variant& old);
  void CopyOverlap(Variant&& old);

 private:
  struct ArrayStorage;
  struct SubscriptList {
    size_t count = 0;
    std::array<int32_t, kMaxDimensions> values{};
  };

  // The slot of an element, made on first use; nullptr when the subscripts do not fit.
  std::shared_ptr<Variant>* ElementSlot(std::span<const int32_t> subscripts);
  // Releases the text storage, array elements and referent of the old value.
  void ReleaseValue();
  // Marks every reading as current for a kind that reads as 0 and "".
  void SetEmptyReadings();
  // Takes the value of `other`, leaving it the Number 0; the subscript lists stay put.
  void TakeValue(Variant& other) noexcept;
  template <typename Transfer>
  void TransferOverlap(const ArrayStorage& old, Transfer transfer);

  Kind kind_ = Kind::Number;
  mutable double number_ = 0.0;
  mutable int32_t integer_ = 0;
  mutable bool numberValid_ = true;
  mutable bool integerValid_ = false;
  mutable bool textValid_ = false;
  mutable std::string text_;
  Variant* referent_ = nullptr;
  std::unique_ptr<ArrayStorage> array_;
  std::unique_ptr<SubscriptList> subscripts_;  // made by the first PushSubscript
};

}  // namespace tavrix
