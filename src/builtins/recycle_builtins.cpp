#include "builtins/recycle_builtins.h"

#include "engine/builtin_context.h"
#include "platform/full_path.h"
#include "platform/recycle_bin.h"

namespace tavrix {

// The bin keeps where each item came from, so the pattern is made absolute first.
int FileRecycleBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string pattern = arguments[0].AsText();
  result.SetInteger(!pattern.empty() && RecycleItems(FullPath(pattern)) ? 1 : 0);
  return 0;
}

int FileRecycleEmptyBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  std::string root = arguments.Count() > 0 ? arguments[0].AsText() : "";
  if (!root.empty() && root.back() != '\\') root += '\\';
  result.SetInteger(EmptyRecycleBin(root) ? 1 : 0);
  return 0;
}

}  // namespace tavrix
