/*
 * Turns the platform's short-name, long-name and version lookups into script built-ins. The name
 * conversions fall back to the path as given when the lookup comes back empty. A missing version
 * gives a placeholder and error 1.
 */
#include "builtins/file_name_builtins.h"

#include <string>

#include "engine/builtin_context.h"
#include "platform/path_names.h"

namespace tavrix {
namespace {

// The converted path, or the path as given when the host has no other form of it.
void SetConvertedOrSame(const std::string& converted, const Variant& path, Variant& result) {
  result.SetString(converted.empty() ? path.AsText() : converted);
}

}  // namespace

int FileGetShortNameBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  SetConvertedOrSame(ShortPathName(arguments[0].AsText()), arguments[0], result);
  return 0;
}

int FileGetLongNameBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  SetConvertedOrSame(LongPathName(arguments[0].AsText()), arguments[0], result);
  return 0;
}

int FileGetVersionBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  std::string version = FileVersion(arguments[0].AsText());
  // An empty version means the lookup failed.
  if (version.empty()) {
    version = "0.0.0.0";
    // The error is set, but the placeholder string is still returned as the value.
    context.SetError(1);
  }
  result.SetString(std::move(version));
  return 0;
}

}  // namespace tavrix
