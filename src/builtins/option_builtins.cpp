#include "builtins/option_builtins.h"
#include "engine/messages.h"

#include "engine/options.h"
#include "engine/script_engine.h"

namespace tavrix {
int OptionBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  int32_t previous = 0;
  if (!SetOption(engine.Options(), arguments[0].AsText(), arguments[1].AsInteger(), previous)) {
    engine.ReportError(kErrorUnknownOption, -1);
    return 1;
  }
  result.SetInteger(previous);
  return 0;
}

}  // namespace tavrix
