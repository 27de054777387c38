#include "builtins/bit_builtins.h"

#include <cstdint>
#include <functional>

namespace tavrix {
namespace {

// Combines every argument, read as a 32-bit integer, from the first to the last.
template <typename Combine>
int CombineAll(const BuiltinArguments& arguments, Variant& result, Combine combine) {
  int32_t bits = arguments[0].AsInteger();
  for (size_t i = 1; i < arguments.Count(); ++i) bits = combine(bits, arguments[i].AsInteger());
  result.SetInteger(bits);
  return 0;
}

}  // namespace

int BitAndBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return CombineAll(arguments, result, std::bit_and<int32_t>());
}

int BitOrBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return CombineAll(arguments, result, std::bit_or<int32_t>());
}

int BitXorBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return CombineAll(arguments, result, std::bit_xor<int32_t>());
}

int BitNotBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(~arguments[0].AsInteger());
  return 0;
}

// A count of 0 or more shifts right, keeping the sign; a negative count shifts left. Only the
// count modulo 32 matters.
int BitShiftBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const int32_t value = arguments[0].AsInteger();
  // Widened so that negating the most negative count stays defined.
  const int64_t count = arguments[1].AsInteger();
  if (count >= 0) {
    result.SetInteger(value >> (count % 32));
  } else {
    // Shifted unsigned, where bits leaving the top are simply dropped.
    result.SetInteger(static_cast<int32_t>(static_cast<uint32_t>(value) << (-count % 32)));
  }
  return 0;
}

}  // namespace tavrix
