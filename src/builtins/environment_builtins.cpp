/*
 * Reads, sets or removes process environment variables and announces a change, each through
 * context.EnvironmentPort().
 */
#include "builtins/environment_builtins.h"

#include "engine/builtin_context.h"

namespace tavrix {
namespace {

constexpr size_t kValueLimit = 32767;  // characters of a value that ENVGET gives

}  // namespace

int EnvGetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  std::string value = context.EnvironmentPort().Get(arguments[0].AsText());
  // A longer value is cut to its first 32767 characters, so a 40000-character value loses its last
  // 7233.
  if (value.size() > kValueLimit) value.resize(kValueLimit);
  result.SetString(std::move(value));
  return 0;
}

// 1 when the variable was set (or removed, without a value), else 0.
int EnvSetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const Environment& environment = context.EnvironmentPort();
  const std::string name = arguments[0].AsText();
  // When only the name is given, the variable is removed rather than set to an empty value.
  const bool done = arguments.Count() > 1 ? environment.Set(name, arguments[1].AsText())
                                          : environment.Remove(name);
  result.SetInteger(done ? 1 : 0);
  return 0;
}

int EnvUpdateBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  if (context.EnvironmentPort().AnnounceChange()) {
    result.SetInteger(1);
  } else {
    // A failed announcement gives 0 with error 1.
    context.SetError(1);
    result.SetInteger(0);
  }
  return 0;
}

}  // namespace tavrix
