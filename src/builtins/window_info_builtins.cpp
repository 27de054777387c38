/*
 * Built-ins that read one window, found through the shared search state, and report a missing
 * window by setting error value 1. Child texts and class names are gathered from the window's
 * descendants into newline-separated listings capped at kTextLimit characters. Position and client
 * size come back as integer arrays, and the state as a sum of flag values.
 */
#include "builtins/window_info_builtins.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "builtins/window_match.h"
#include "engine/builtin_context.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

constexpr size_t kTextLimit = 32767;

// Storing title and text first makes this search the current one for any later matching, and a
// found window becomes the remembered one.
WindowId FindWindow(BuiltinContext& context, const BuiltinArguments& arguments) {
  SetSearch(context, arguments);
  return MatchWindow(context);
}

// Appends a line to a listing that may not pass kTextLimit characters.
void AppendLine(std::string& listing, const std::string& line) {
  listing += line;
  listing += '\n';
  // The cap may cut the last line and its newline: a 32760-character listing plus a 10-character
  // line reaches 32771 and is cut to 32767.
  if (listing.size() > kTextLimit) listing.resize(kTextLimit);
}

// If the array cannot be made, the result keeps its earlier value.
void SetIntegerArray(Variant& result, std::initializer_list<int32_t> values) {
  const int32_t sizes[] = {static_cast<int32_t>(values.size())};
  if (!result.MakeArray(sizes)) return;
  int32_t index = 0;
  for (int32_t value : values) {
    const int32_t position[] = {index++};
    result.ElementAt(position)->SetInteger(value);
  }
}

}  // namespace

// A window that is not there has no title: the value is empty and the error value is set.
int WinGetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) {
    context.SetError(1);
    result = Variant::String("");
    return 0;
  }
  result = Variant::String(context.Windows().Caption(window, kTextLimit));
  return 0;
}

int WinGetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) {
    context.SetError(1);
    result = Variant::String("");
    return 0;
  }
  WindowSystem& windows = context.Windows();
  // Unless hidden text is wanted, invisible children are skipped.
  const bool hiddenToo = context.Options().WinDetectHiddenText != 0;
  std::string listing;
  for (WindowId child : windows.Descendants(window)) {
    if (!hiddenToo && !windows.IsVisible(child)) continue;
    std::string text;
    // A child that does not answer within kHungWindowTimeout, or has empty text, adds nothing.
    if (!windows.AskText(child, kTextLimit, kHungWindowTimeout, text) || text.empty()) continue;
    AppendLine(listing, text);
    // Once the cap is reached, later children could only be cut off, so the loop stops.
    if (listing.size() >= kTextLimit) break;
  }
  result = Variant::String(std::move(listing));
  return 0;
}

int WinGetClassListBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) {
    // Here the result is left as it came in rather than set to an empty string.
    context.SetError(1);
    return 0;
  }
  WindowSystem& windows = context.Windows();
  std::string listing;
  for (WindowId child : windows.Descendants(window)) {
    // Each class name takes a line, even when it is empty or repeats an earlier one.
    AppendLine(listing, windows.ClassName(child));
    if (listing.size() >= kTextLimit) break;
  }
  result = Variant::String(std::move(listing));
  return 0;
}

int WinGetPosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  WindowRect rect;
  if (window == 0 || !context.Windows().Rect(window, rect)) {
    context.SetError(1);
    return 0;
  }
  // The order is left, top, width, height.
  SetIntegerArray(result, {rect.left, rect.top, rect.Width(), rect.Height()});
  return 0;
}

int WinGetClientSizeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  WindowRect rect;
  // The client rectangle is asked for separately from the outer one, so its width and height leave
  // out the frame.
  if (window == 0 || !context.Windows().ClientRect(window, rect)) {
    context.SetError(1);
    return 0;
  }
  SetIntegerArray(result, {rect.Width(), rect.Height()});
  return 0;
}

int WinGetHandleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) {
    context.SetError(1);
    result = Variant::String("");
    return 0;
  }
  // The handle is written as eight hex digits, the form that a "handle=" title matches.
  result = Variant::String(WindowHandleText(window));
  return 0;
}

int WinGetStateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) {
    context.SetError(1);
    result = Variant::Integer(0);
    return 0;
  }
  WindowSystem& windows = context.Windows();
  // 1 means the window exists, and each true test adds its flag: a visible, enabled, foreground
  // window gives 1 + 2 + 4 + 8 = 15.
  int32_t state = 1;
  if (windows.IsVisible(window)) state += 2;
  if (windows.IsEnabled(window)) state += 4;
  if (window == windows.ForegroundWindow()) state += 8;
  if (windows.IsMinimized(window)) state += 16;
  if (windows.IsMaximized(window)) state += 32;
  result = Variant::Integer(state);
  return 0;
}

}  // namespace tavrix
