#include "builtins/maths_builtins.h"

#include <cmath>
#include <cstdint>

#include "builtins/builtin_shared_state.h"
#include "engine/builtin_context.h"

namespace tavrix {
namespace {

// The functions of one number: the first argument read as a number, the result a Number.
int ApplyToNumber(const BuiltinArguments& arguments, Variant& result, double (*function)(double)) {
  result.SetNumber(function(arguments[0].AsNumber()));
  return 0;
}

// Truncation towards zero as a 64-bit integer. Beyond the 64-bit range the value saturates and
// NaN gives 0, as the engine's 32-bit reading does, where the bare conversion is undefined.
double TruncateTo64Bits(double x) {
  if (std::isnan(x)) return 0.0;
  if (x >= 9223372036854775808.0) return static_cast<double>(INT64_MAX);
  if (x < -9223372036854775808.0) return static_cast<double>(INT64_MIN);
  return static_cast<double>(static_cast<int64_t>(x));
}

// Rounds half away from zero at `decimals` places (negative places round to tens, hundreds and
// so on). std::round rounds the scaled value exactly, where adding or taking 0.5 first would
// itself round (0.49999999999999994 would become 1).
double RoundToDecimals(double x, double decimals) {
  // Beyond the double exponent range 10^decimals is no normal double, and the 32-bit build's
  // wider intermediates would disagree with a stored one: decide those places directly.
  if (decimals > 308) return x;
  if (decimals < -308) return std::isfinite(x) ? 0.0 : x;
  const double scale = std::pow(10.0, decimals);
  // From 2^53 steps up the step is finer than x's own precision: x is its own rounding.
  // NaN and infinities stay as they are too.
  if (!(std::fabs(x) < 9007199254740992.0 / scale)) return x;
  // Adding 0 turns -0 into 0, so that ROUND(-0.2) reads "0".
  return std::round(x * scale) / scale + 0.0;
}

}  // namespace

int AbsBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::fabs(x); });
}

int SinBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::sin(x); });
}

int CosBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::cos(x); });
}

int TanBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::tan(x); });
}

int AsinBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::asin(x); });
}

int AcosBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::acos(x); });
}

int AtanBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::atan(x); });
}

int ExpBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::exp(x); });
}

int LogBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::log(x); });
}

int SqrtBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, [](double x) { return std::sqrt(x); });
}

int IntBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return ApplyToNumber(arguments, result, TruncateTo64Bits);
}

int ModBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetNumber(std::fmod(arguments[0].AsNumber(), arguments[1].AsNumber()));
  return 0;
}

int RoundBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const double decimals = arguments.Count() > 1 ? arguments[1].AsNumber() : 0.0;
  result.SetNumber(RoundToDecimals(arguments[0].AsNumber(), decimals));
  return 0;
}

// No argument: a draw in [0, 1). One, max: draw * max, max being a Number above 0. Two, min and
// max: min + draw * (max - min), neither an Array and min below max. A refused range gives 0
// with error value 1 (wrong kind) or 2 (empty range).
int RandomBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  double low = 0.0;
  double high = 1.0;
  if (arguments.Count() == 1) {
    if (!arguments[0].IsNumber()) {
      context.SetError(1);
      result.SetInteger(0);
      return 0;
    }
    high = arguments[0].AsNumber();
  } else if (arguments.Count() == 2) {
    if (arguments[0].IsArray() || arguments[1].IsArray()) {
      context.SetError(1);
      result.SetInteger(0);
      return 0;
    }
    low = arguments[0].AsNumber();
    high = arguments[1].AsNumber();
  }
  // Written so that NaN bounds are refused too.
  if (!(low < high)) {
    context.SetError(2);
    result.SetInteger(0);
    return 0;
  }
  result.SetNumber(low + SharedState(context).Random().Draw() * (high - low));
  return 0;
}

}  // namespace tavrix
