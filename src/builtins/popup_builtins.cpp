/*
 * Turns the arguments of MSGBOX, TOOLTIP and TRAYTIP into calls on the context's popup windows.
 * Each built-in reads its arguments by position and gives absent trailing ones a default. Seconds
 * become milliseconds through one clamping helper. All three return 0, so success shows only in
 * the result value, or not at all for TOOLTIP.
 */
#include "builtins/popup_builtins.h"

#include "engine/builtin_context.h"

namespace tavrix {
namespace {

constexpr uint32_t kMessageBoxSetForeground = 0x10000;
constexpr int32_t kTooltipPointerOffset = 16;
constexpr size_t kMaxBalloonTitle = 63;
constexpr size_t kMaxBalloonText = 255;

// Seconds as milliseconds, held within the 32-bit range; 0 for none.
uint32_t MillisecondsFromSeconds(double seconds) {
  // The condition is a negated comparison so that NaN, zero and negative seconds all give 0.
  if (!(seconds > 0)) return 0;
  const double milliseconds = seconds * 1000;
  // The clamp comes before the cast because converting a double beyond the 32-bit range is
  // undefined. For example, 5000000 seconds is 5e9 ms, which becomes 4294967295.
  return milliseconds >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(milliseconds);
}

}  // namespace

int MsgBoxBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  // The set-foreground bit is added to whatever type the script passes, so a script cannot leave
  // it out.
  const uint32_t type =
      static_cast<uint32_t>(arguments[0].AsInteger()) | kMessageBoxSetForeground;
  const uint32_t timeout =
      arguments.Count() > 3 ? MillisecondsFromSeconds(arguments[3].AsNumber()) : 0;
  result.SetInteger(context.PopupWindows().ShowMessageBox(type, arguments[1].AsText(),
                                                    arguments[2].AsText(), timeout));
  return 0;
}

int ToolTipBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  ScreenPoint position = context.Mouse().PointerPosition();
  // By default the tooltip sits 16 pixels right of and below the pointer. An explicit x or y
  // replaces only its own coordinate.
  position.x += kTooltipPointerOffset;
  position.y += kTooltipPointerOffset;
  if (arguments.Count() > 1) position.x = arguments[1].AsInteger();
  if (arguments.Count() > 2) position.y = arguments[2].AsInteger();
  context.PopupWindows().ShowTooltip(arguments[0].AsText(), position);
  return 0;
}

int TrayTipBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const uint32_t icon = arguments.Count() > 3 ? static_cast<uint32_t>(arguments[3].AsInteger()) : 0;
  // The title is cut to 63 bytes and the text to 255 bytes before they reach the popup layer.
  const bool shown = context.PopupWindows().ShowTrayBalloon(
      arguments[0].AsText().substr(0, kMaxBalloonTitle),
      arguments[1].AsText().substr(0, kMaxBalloonText),
      MillisecondsFromSeconds(arguments[2].AsNumber()), icon);
  result.SetInteger(shown ? 1 : 0);
  return 0;
}

}  // namespace tavrix
