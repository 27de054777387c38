#include "builtins/environment_builtins.h"

#include "engine/script_engine.h"

namespace tavrix {
namespace {

constexpr size_t kValueLimit = 32767;  // characters of a value that ENVGET gives

}  // namespace

int EnvGetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  std::string value = engine.EnvironmentPort().Get(arguments[0].AsText());
  if (value.size() > kValueLimit) value.resize(kValueLimit);
  result.SetString(std::move(value));
  return 0;
}

// 1 when the variable was set (or removed, without a value), else 0.
int EnvSetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  const Environment& environment = engine.EnvironmentPort();
  const std::string name = arguments[0].AsText();
  const bool done = arguments.Count() > 1 ? environment.Set(name, arguments[1].AsText())
                                          : environment.Remove(name);
  result.SetInteger(done ? 1 : 0);
  return 0;
}

int EnvUpdateBuiltin(ScriptEngine& engine, const BuiltinArguments&, Variant& result) {
  if (engine.EnvironmentPort().AnnounceChange()) {
    result.SetInteger(1);
  } else {
    engine.SetError(1);
    result.SetInteger(0);
  }
  return 0;
}

}  // namespace tavrix
