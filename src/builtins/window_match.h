#pragma once
// Finding the window that a title and an optional text name, with the engine's match options
// (WinTitleMatchMode, WinTextMatchMode, WinDetectHiddenText, WinSearchChildren), and bringing a
// window to the foreground.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/builtin_registry.h"
#include "platform/window_id.h"

namespace tavrix {

class BuiltinContext;
class WindowSystem;

// How long a window may take to answer before it counts as hung.
inline constexpr uint32_t kHungWindowTimeout = 5000;

// The search's title is the first argument as text, its text the second when given.
void SetSearch(BuiltinContext& context, const BuiltinArguments& arguments);
// Searches with the built-ins' current title and text; on success the match becomes the
// remembered window and is returned. 0 when nothing matched (the remembered window stays).
WindowId MatchWindow(BuiltinContext& context);
// SetSearch with these values, then MatchWindow.
WindowId MatchWindow(BuiltinContext& context, std::string_view title, std::string_view text);

// Makes the window the foreground window and raises it; true when it ended in the foreground.
bool ForceActivate(BuiltinContext& context, WindowId window);

// A handle as scripts see it: eight upper-case hexadecimal digits.
std::string WindowHandleText(WindowId window);

// True when the window answers a null message within kHungWindowTimeout.
bool WindowAnswers(WindowSystem& windows, WindowId window);

// What a window wait waits for.
enum class WindowWait { kExists, kClosed, kActive, kNotActive };

// The condition of a window wait with the built-ins' current search.
bool WindowWaitConditionMet(BuiltinContext& context, WindowWait wait);

}  // namespace tavrix
