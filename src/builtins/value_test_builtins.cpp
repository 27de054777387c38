#include "builtins/value_test_builtins.h"

#include <cmath>

#include "engine/builtin_context.h"
#include "engine/variable_table.h"

namespace tavrix {
namespace {

int TestResult(Variant& result, bool holds) {
  result.SetInteger(holds ? 1 : 0);
  return 0;
}

// A Number is an integer when its value is whole; every other Number is a float. The text
// "5" is a String, not an integer.
bool IsWholeNumber(const Variant& value) {
  if (!value.IsNumber()) return false;
  const double number = value.AsNumber();
  return std::isfinite(number) && std::trunc(number) == number;
}

}  // namespace

int IsArrayBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return TestResult(result, arguments[0].IsArray());
}

int IsStringBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return TestResult(result, arguments[0].IsString());
}

int IsIntBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return TestResult(result, IsWholeNumber(arguments[0]));
}

int IsFloatBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return TestResult(result, arguments[0].IsNumber() && !IsWholeNumber(arguments[0]));
}

int IsNumberBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return TestResult(result, arguments[0].IsNumber());
}

// The size of a dimension (1 by default; 0 asks for the dimension count). A dimension the
// array does not have gives 0 with error value 1; a value that is not an array keeps the
// result 1 and sets error value 1.
int UBoundBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const Variant& array = arguments[0];
  if (!array.IsArray()) {
    context.SetError(1);
    return 0;
  }
  const int32_t dimension = arguments.Count() > 1 ? arguments[1].AsInteger() : 1;
  const int32_t size = array.DimensionSize(dimension);
  if (size == 0) context.SetError(1);
  result.SetInteger(size);
  return 0;
}

int SetErrorBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  context.SetError(arguments[0].AsInteger());
  return 0;
}

// -1 for a variable of the running function, 1 for a global one, 0 when neither exists. The
// name is given without its "$".
int IsDeclaredBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(context.Script().Variables().FindScope(arguments[0].AsText()));
  return 0;
}

}  // namespace tavrix
