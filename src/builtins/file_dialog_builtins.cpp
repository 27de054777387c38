/*
 * Builds requests for the system's open, save and folder dialogs from script arguments and returns
 * the chosen path. The open and save built-ins share DialogBuiltin. It rejects a malformed filter
 * as a fatal error before any dialog is shown, and it bounds the title, starting folder and
 * options. A cancelled or failed dialog gives an empty result with error 1.
 */
#include "builtins/file_dialog_builtins.h"

#include <string>

#include "engine/builtin_context.h"
#include "engine/messages.h"
#include "platform/file_dialogs.h"

namespace tavrix {
namespace {

constexpr size_t kMaxInitialDirectory = 260;
constexpr size_t kMaxTitle = 32767;
constexpr int32_t kAllOptions = 31;

// The filter is a description with one pattern list in parentheses, "Text (*.txt;*.md)".
// False when there is no "(" and ")" in that order.
bool ReadFilter(const std::string& filter, FileDialogRequest& request) {
  const size_t open = filter.find('(');
  const size_t close = filter.find(')');
  // Only the first "(" and the first ")" count. For "Text (*.txt;*.md)" they sit at positions 5
  // and 16, so the pattern is the 10 characters "*.txt;*.md", while the description keeps the
  // whole string.
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  request.filterDescription = filter;
  request.filterPattern = filter.substr(open + 1, close - open - 1);
  return true;
}

int DialogBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                  bool save) {
  FileDialogRequest request;
  if (!ReadFilter(arguments[2].AsText(), request)) {
    context.ReportError(kErrorInvalidFileFilter, -1);
    return 1;
  }
  request.save = save;
  request.title = arguments[0].AsText().substr(0, kMaxTitle);
  request.initialDirectory = arguments[1].AsText().substr(0, kMaxInitialDirectory);
  const int32_t options = arguments.Count() > 3 ? arguments[3].AsInteger() : 0;
  // Options outside 0 to 31 fall back to 0 without any error; a missing fourth argument is also 0.
  request.options = options >= 0 && options <= kAllOptions ? options : 0;
  if (arguments.Count() > 4) request.defaultName = arguments[4].AsText();
  std::string chosen;
  if (!ShowFileDialog(request, chosen)) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  result.SetString(std::move(chosen));
  return 0;
}

}  // namespace

int FileOpenDialogBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  return DialogBuiltin(context, arguments, result, false);
}

int FileSaveDialogBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  return DialogBuiltin(context, arguments, result, true);
}

// The flag's bit 1 adds the browser's button for making a new folder.
int FileSelectFolderBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result) {
  FolderDialogRequest request;
  request.prompt = arguments[0].AsText();
  request.root = arguments[1].AsText();
  request.newFolderButton = (arguments[2].AsInteger() & 1) != 0;
  std::string chosen;
  // A failed or cancelled browse gives an empty string with error 1, as the file dialogs do.
  if (!ShowFolderDialog(request, chosen)) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  result.SetString(std::move(chosen));
  return 0;
}

}  // namespace tavrix
