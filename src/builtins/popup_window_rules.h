#pragma once
// How the arguments of the splash and progress built-ins become a window: default sizes,
// centring, the option bits and the splash text's alignment and font.

#include <optional>
#include <string>

#include "engine/builtin_registry.h"
#include "platform/script_windows.h"

namespace tavrix {

inline constexpr int32_t kSplashDefaultWidth = 500;
inline constexpr int32_t kSplashDefaultHeight = 400;

// Option bits: 1 a thin border without title bar, 2 not topmost, 4 text on the left, 8 text on
// the right, 16 not disabled (the user may move the window).
inline constexpr int32_t kOptionThinBorder = 1;
inline constexpr int32_t kOptionNotTopmost = 2;
inline constexpr int32_t kOptionAlignLeft = 4;
inline constexpr int32_t kOptionAlignRight = 8;
inline constexpr int32_t kOptionMovable = 16;

// An argument that is absent or -1 (the script's "default") gives nothing.
std::optional<int32_t> OptionalArgument(const BuiltinArguments& arguments, size_t index);

// The window's look from the options argument (absent or -1: the defaults).
void ApplyWindowOptions(std::optional<int32_t> options, PopupWindowLayout& layout);

TextAlignment SplashTextAlignment(std::optional<int32_t> options);

// The splash text's font from the font, size and weight arguments at `first` onwards.
void ApplySplashFont(const BuiltinArguments& arguments, size_t first, SplashText& text);

// The layout of a splash window from title, (two arguments later) width, height, x, y and
// options at `first` onwards.
PopupWindowLayout SplashLayout(const BuiltinArguments& arguments, size_t first);

}  // namespace tavrix
