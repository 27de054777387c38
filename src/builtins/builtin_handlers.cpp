#include "builtins/builtin_handlers.h"

#include <array>
#include <string_view>
#include <utility>

#include "builtins/builtin_table.h"
#include "builtins/option_builtins.h"

namespace tavrix {
namespace {

// Every built-in that this version performs. A name missing here is not available yet.
constexpr std::pair<std::string_view, BuiltinHandler> kAvailableBuiltins[] = {
    {"OPT", OptionBuiltin},
    {"SARVIKSETOPTION", OptionBuiltin},
};

}  // namespace

BuiltinHandler BuiltinHandlerFor(int index) {
  static const std::array<BuiltinHandler, kBuiltinCount> handlers = [] {
    std::array<BuiltinHandler, kBuiltinCount> byIndex{};
    for (const auto& [name, handler] : kAvailableBuiltins) byIndex[LookupBuiltin(name)] = handler;
    return byIndex;
  }();
  return index >= 0 && index < kBuiltinCount ? handlers[index] : nullptr;
}

}  // namespace tavrix
