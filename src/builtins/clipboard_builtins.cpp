#include "builtins/clipboard_builtins.h"

#include <string>

#include "engine/builtin_context.h"
#include "platform/clipboard.h"

namespace tavrix {

int ClipGetBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  std::string text;
  if (!ReadClipboardText(text)) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  result.SetString(std::move(text));
  return 0;
}

int ClipPutBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // A clipboard that could not be opened is a failure too, not only a lack of memory.
  result.SetInteger(WriteClipboardText(arguments[0].AsText()) == ClipboardWrite::kDone ? 1 : 0);
  return 0;
}

}  // namespace tavrix
