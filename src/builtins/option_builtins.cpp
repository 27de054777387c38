/*
 * Sets the named engine option and returns its previous value; an unknown name reports
 * kErrorUnknownOption and returns status 1.
 */
#include "builtins/option_builtins.h"
#include "engine/messages.h"

#include "engine/builtin_context.h"
#include "engine/options.h"

namespace tavrix {
int OptionBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  int32_t previous = 0;
  if (!SetOption(context.Options(), arguments[0].AsText(), arguments[1].AsInteger(), previous)) {
    context.ReportError(kErrorUnknownOption, -1);
    return 1;
  }
  result.SetInteger(previous);
  return 0;
}

}  // namespace tavrix
