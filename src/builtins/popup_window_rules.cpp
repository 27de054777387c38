/*
 * Converts the optional numeric arguments of the splash and progress built-ins into a window
 * layout and splash text settings. OptionalArgument is the shared gate: an absent argument and -1
 * both give nothing, so each caller falls back to its own default. SplashLayout uses it for the
 * size, the position and the options argument, and passes the options on to ApplyWindowOptions.
 */
#include "builtins/popup_window_rules.h"

namespace tavrix {

std::optional<int32_t> OptionalArgument(const BuiltinArguments& arguments, size_t index) {
  if (arguments.Count() <= index) return std::nullopt;
  const int32_t value = arguments[index].AsInteger();
  if (value == -1) return std::nullopt;
  return value;
}

void ApplyWindowOptions(std::optional<int32_t> options, PopupWindowLayout& layout) {
  const int32_t bits = options.value_or(0);
  // Each flag is true when its bit is clear. Options 0 gives a title bar, a topmost window and a
  // disabled window. Options 17 (1|16) gives no title bar and a movable window that is still
  // topmost.
  layout.titleBar = (bits & kOptionThinBorder) == 0;
  layout.topmost = (bits & kOptionNotTopmost) == 0;
  layout.disabled = (bits & kOptionMovable) == 0;
}

TextAlignment SplashTextAlignment(std::optional<int32_t> options) {
  const int32_t bits = options.value_or(0);
  // Left wins when both alignment bits are set, so 12 aligns left.
  if (bits & kOptionAlignLeft) return TextAlignment::Left;
  if (bits & kOptionAlignRight) return TextAlignment::Right;
  return TextAlignment::Centre;
}

void ApplySplashFont(const BuiltinArguments& arguments, size_t first, SplashText& text) {
  if (arguments.Count() > first) text.fontFace = arguments[first].AsText();
  if (arguments.Count() > first + 1) {
    const int32_t points = arguments[first + 1].AsInteger();
    // A size of 5 points or less, or a weight outside 0 to 1000, leaves the field's current value.
    if (points > 5) text.points = points;
  }
  if (arguments.Count() > first + 2) {
    const int32_t weight = arguments[first + 2].AsInteger();
    if (weight >= 0 && weight <= 1000) text.weight = weight;
  }
}

PopupWindowLayout SplashLayout(const BuiltinArguments& arguments, size_t first) {
  PopupWindowLayout layout;
  layout.title = arguments[0].AsText();
  // A size below 0 cannot be made: it keeps the default, as -1 does.
  const std::optional<int32_t> width = OptionalArgument(arguments, first);
  const std::optional<int32_t> height = OptionalArgument(arguments, first + 1);
  layout.clientWidth = width && *width >= 0 ? *width : kSplashDefaultWidth;
  layout.clientHeight = height && *height >= 0 ? *height : kSplashDefaultHeight;
  // An omitted coordinate is passed on as -1.
  layout.x = OptionalArgument(arguments, first + 2).value_or(-1);
  layout.y = OptionalArgument(arguments, first + 3).value_or(-1);
  ApplyWindowOptions(OptionalArgument(arguments, first + 4), layout);
  return layout;
}

}  // namespace tavrix
