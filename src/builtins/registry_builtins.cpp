#include "builtins/registry_builtins.h"

#include "builtins/registry_key_text.h"
#include "builtins/registry_value_text.h"
#include "engine/builtin_context.h"
#include "engine/messages.h"

namespace tavrix {
namespace {

constexpr int32_t kErrorKeyUnopened = 1;
constexpr int32_t kErrorNoSuchItem = -1;
constexpr int32_t kErrorOtherType = -2;

// The stored bytes of a value in the form the script reads; false for a type it has no form.
bool SetReadForm(const RegistryValue& value, Variant& result) {
  switch (value.type) {
    case kRegistryText:
    case kRegistryExpandText: result.SetString(TextFromRegistryData(value.data)); return true;
    case kRegistryMultiText: result.SetString(LinesFromMultiTextData(value.data)); return true;
    case kRegistryBinary: result.SetString(HexFromBinaryData(value.data)); return true;
    // Read unsigned: the value is a 32-bit unsigned number, and every one of them is exact.
    case kRegistryDword: result.SetNumber(DwordFromRegistryData(value.data)); return true;
    default: return false;
  }
}

// The 32-bit pattern a script's number stands for: the number itself from 0 to 4294967295,
// otherwise its 32-bit integer reading (negative numbers, hexadecimal text).
uint32_t DwordArgument(const Variant& argument) {
  const double number = argument.AsNumber();
  if (number >= 0 && number < 4294967296.0) return static_cast<uint32_t>(number);
  return static_cast<uint32_t>(argument.AsInteger());
}

// The bytes to store for the script's value; nothing when the text does not fit the type.
std::optional<std::string> WriteData(unsigned long type, const Variant& argument) {
  switch (type) {
    case kRegistryMultiText: return MultiTextDataFromLines(argument.AsText());
    case kRegistryDword: return RegistryDataFromDword(DwordArgument(argument));
    case kRegistryBinary: return BinaryDataFromHex(argument.AsText());
    default: return RegistryDataFromText(argument.AsText());
  }
}

enum class Enumerated { Subkey, Value };

int EnumerateName(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                  Enumerated what) {
  result.SetString("");
  const std::optional<RegistryKeyName> key = ParseRegistryKey(arguments[0].AsText());
  if (!key) {
    context.SetError(kErrorKeyUnopened);
    return 0;
  }
  const int32_t instance = arguments[1].AsInteger();
  std::string name;
  Registry& registry = context.RegistryPort();
  // An instance below 1 still opens the key, so that a missing key reports itself first.
  const unsigned long index = instance >= 1 ? static_cast<unsigned long>(instance - 1) : 0;
  RegistryStatus status = what == Enumerated::Subkey ? registry.SubkeyName(*key, index, name)
                                                     : registry.ValueName(*key, index, name);
  if (status == RegistryStatus::kKeyMissing) {
    context.SetError(kErrorKeyUnopened);
  } else if (status != RegistryStatus::kDone || instance < 1) {
    context.SetError(kErrorNoSuchItem);
  } else {
    result.SetString(name);
  }
  return 0;
}

}  // namespace

int RegReadBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  result.SetString("");
  const std::optional<RegistryKeyName> key = ParseRegistryKey(arguments[0].AsText());
  if (!key) {
    context.SetError(kErrorKeyUnopened);
    return 0;
  }
  RegistryValue value;
  const RegistryStatus status = context.RegistryPort().ReadValue(*key, arguments[1].AsText(), value);
  if (status == RegistryStatus::kKeyMissing) {
    context.SetError(kErrorKeyUnopened);
  } else if (status != RegistryStatus::kDone) {
    context.SetError(kErrorNoSuchItem);
  } else if (!SetReadForm(value, result)) {
    context.SetError(kErrorOtherType);
  }
  return 0;
}

int RegWriteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  std::optional<unsigned long> type;
  if (arguments.Count() > 1) {
    // Checked before the key is touched, so that a script stopped here has changed nothing.
    type = RegistryTypeByName(arguments[2].AsText());
    if (!type) {
      context.ReportError(kErrorRegistryAccess, -1);
      return 1;
    }
  }
  result.SetInteger(0);
  const std::optional<RegistryKeyName> key = ParseRegistryKey(arguments[0].AsText());
  if (!key) return 0;
  Registry& registry = context.RegistryPort();
  if (!type) {
    if (registry.CreateKey(*key) == RegistryStatus::kDone) result.SetInteger(1);
    return 0;
  }
  const std::optional<std::string> data = WriteData(*type, arguments[3]);
  if (!data) return 0;
  const RegistryStatus status =
      registry.WriteValue(*key, arguments[1].AsText(), RegistryValue{*type, *data});
  if (status == RegistryStatus::kDone) result.SetInteger(1);
  return 0;
}

int RegDeleteBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(0);
  const std::optional<RegistryKeyName> key = ParseRegistryKey(arguments[0].AsText());
  if (!key) return 0;
  Registry& registry = context.RegistryPort();
  const RegistryStatus status = arguments.Count() == 1
                                    ? registry.DeleteKey(*key)
                                    : registry.DeleteValue(*key, arguments[1].AsText());
  if (status == RegistryStatus::kDone) {
    result.SetInteger(1);
  } else if (status != RegistryStatus::kKeyMissing) {
    result.SetInteger(2);
  }
  return 0;
}

int RegEnumKeyBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return EnumerateName(context, arguments, result, Enumerated::Subkey);
}

int RegEnumValBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return EnumerateName(context, arguments, result, Enumerated::Value);
}

}  // namespace tavrix
