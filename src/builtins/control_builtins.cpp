/*
 * Carries out the control built-ins on one control of a window. Each built-in reads its arguments,
 * finds the control through FindControl with the title, text and control arguments, and only then
 * acts through the context's WindowSystem or ControlSystem. Most keep an InputAttachment on the
 * found window while they work; ControlSend leaves that to the key sender. The built-ins that only
 * report success share ActOnControl, where not finding the control gives 0 without setting the
 * error.
 */
#include "builtins/control_builtins.h"

#include <string>

#include "builtins/control_click.h"
#include "builtins/control_find.h"
#include "builtins/keyboard_builtins.h"
#include "builtins/window_match.h"
#include "engine/builtin_context.h"
#include "platform/control_system.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

constexpr size_t kTextLimit = 32767;
constexpr size_t kStatusTextLimit = 4095;
constexpr int32_t kShowWithoutActivating = 4;
constexpr int32_t kHide = 0;

// An optional text argument: empty when the call did not give it.
std::string OptionalText(const BuiltinArguments& arguments, size_t index) {
  // With two arguments, index 2 is past the end and gives "", so callers cannot tell a missing
  // argument from an empty one.
  return arguments.Count() > index ? arguments[index].AsText() : std::string();
}

// The control that the title, text and control arguments name.
bool Locate(BuiltinContext& context, const BuiltinArguments& arguments, FoundControl& found) {
  return FindControl(context, arguments[0].AsText(), OptionalText(arguments, 1),
                     OptionalText(arguments, 2), found);
}

// Sets error 1 and the failure value together, for built-ins whose failure result is not 0.
void Fail(BuiltinContext& context, Variant& result, Variant value) {
  context.SetError(1);
  result = std::move(value);
}

// Sets an array [a, b, c, d] as the result.
void SetFourNumbers(Variant& result, int32_t a, int32_t b, int32_t c, int32_t d) {
  const int32_t sizes[] = {4};
  // If the array cannot be made, the result is left as it was and no error is set.
  if (!result.MakeArray(sizes)) return;
  const int32_t values[] = {a, b, c, d};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t at[] = {i};
    result.ElementAt(at)->SetInteger(values[i]);
  }
}

// The shape of the built-ins that act on the control and return 1, or 0 when it is not found.
template <typename Action>
int ActOnControl(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                 Action action) {
  FoundControl found;
  if (!Locate(context, arguments, found)) {
    // Not finding the control gives 0 without error 1, unlike ControlGetText and ControlGetPos. On
    // success the result keeps the value it came in with unless the action overwrites it with 0.
    result = Variant::Integer(0);
    return 0;
  }
  // Held until the function returns, so the action runs while the attachment lives, as
  // PostControlClicks requires of its caller.
  InputAttachment attachment(context.Windows(), found.window);
  action(found);
  return 0;
}

}  // namespace

int ControlClickBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  const ControlButton button = ControlButtonNamed(OptionalText(arguments, 3));
  // Both optional arguments are read before the control is looked up. A click count of 0 or less
  // posts nothing and still counts as success.
  const int32_t clicks = arguments.Count() > 4 ? arguments[4].AsInteger() : 1;
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    PostControlClicks(context, found.window, found.control, button, clicks);
  });
}

int ControlFocusBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    WindowSystem& windows = context.Windows();
    // No window had the focus before is no failure when the control has it now.
    const WindowId previous = windows.SetFocus(found.control);
    // SetFocus returns the previous focus, so 0 alone cannot tell a failure from a window that had
    // no focus; asking who has the focus now settles it.
    if (previous == 0 && windows.Focus() != found.control) result = Variant::Integer(0);
  });
}

int ControlSetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    if (!context.Windows().SetText(found.control, arguments[3].AsText())) {
      result = Variant::Integer(0);
    }
  });
}

int ControlGetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  FoundControl found;
  if (!Locate(context, arguments, found)) {
    Fail(context, result, Variant::String(""));
    return 0;
  }
  InputAttachment attachment(context.Windows(), found.window);
  std::string text;
  context.Windows().AskText(found.control, kTextLimit, kHungWindowTimeout, text);
  // The answer of AskText is not looked at: an empty text, whether the control has none or could
  // not be read, sets error 1 but still returns "".
  if (text.empty()) context.SetError(1);
  result = Variant::String(std::move(text));
  return 0;
}

int ControlGetPosBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  FoundControl found;
  WindowRect rect;
  // Either failure sets error 1 and leaves the result untouched.
  if (!Locate(context, arguments, found) || !context.Windows().Rect(found.control, rect)) {
    context.SetError(1);
    return 0;
  }
  // The rect is in screen coordinates, and only its corner is moved into the window's client
  // coordinates. With the client origin at screen (100, 50) and the control's corner at (130, 80),
  // the result starts [30, 30, ...].
  const ScreenPoint corner = context.Windows().ScreenToClient(found.window, {rect.left, rect.top});
  SetFourNumbers(result, corner.x, corner.y, rect.Width(), rect.Height());
  return 0;
}

int ControlMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    WindowSystem& windows = context.Windows();
    WindowRect rect;
    if (!windows.Rect(found.control, rect)) {
      result = Variant::Integer(0);
      return;
    }
    // A width or height left out keeps the control's current size.
    const int32_t width = arguments.Count() > 5 ? arguments[5].AsInteger() : rect.Width();
    const int32_t height = arguments.Count() > 6 ? arguments[6].AsInteger() : rect.Height();
    ScreenPoint place{arguments[3].AsInteger(), arguments[4].AsInteger()};
    // A control is placed in the window's client coordinates, as CONTROLGETPOS gives them,
    // also when it sits inside another control; the window itself in screen coordinates.
    if (found.control != found.window) {
      // With the window's client origin at screen (100, 100), the parent's at (120, 140) and a
      // place of (50, 60), the screen point is (150, 160) and the control is moved to (30, 20) in
      // its parent.
      const WindowId parent = windows.Parent(found.control);
      place = windows.ScreenToClient(parent, windows.ClientToScreen(found.window, place));
    }
    if (!windows.Move(found.control, place.x, place.y, width, height, true)) {
      result = Variant::Integer(0);
    }
  });
}

int ControlEnableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    // The return of Enable is not looked at. This built-in, like disable, show and hide, fails
    // only when the control is not found.
    context.Windows().Enable(found.control, true);
  });
}

int ControlDisableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                          Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    context.Windows().Enable(found.control, false);
  });
}

int ControlShowBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    context.Windows().Show(found.control, kShowWithoutActivating);
  });
}

int ControlHideBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  return ActOnControl(context, arguments, result, [&](const FoundControl& found) {
    context.Windows().Show(found.control, kHide);
  });
}

int ControlSendBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  FoundControl found;
  if (!Locate(context, arguments, found)) {
    result = Variant::Integer(0);
    return 0;
  }
  // The sender joins the input threads it needs for the time of the send.
  KeySender& sender = SenderWithOptions(context);
  // A nonzero fifth argument goes through SendKeysRaw; anything else goes through SendKeys.
  if (arguments.Count() > 4 && arguments[4].AsNumber() != 0) {
    sender.SendKeysRaw(arguments[3].AsText(), found.control);
  } else {
    sender.SendKeys(arguments[3].AsText(), found.control);
  }
  return 0;
}

int ControlGetFocusBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result) {
  FoundControl found;
  // An empty control name is passed, so only the title and text arguments choose what is found.
  if (!FindControl(context, arguments[0].AsText(), OptionalText(arguments, 1), "", found)) {
    context.SetError(1);
    return 0;
  }
  WindowId focus = 0;
  {
    // The attachment ends with this block, so the focus is read while it lives and ControlName
    // runs after it is gone.
    InputAttachment attachment(context.Windows(), found.window);
    focus = context.Windows().Focus();
  }
  std::string name = ControlName(context.Windows(), found.window, focus);
  // An empty name sets error 1 and gives an empty string.
  if (name.empty()) {
    Fail(context, result, Variant::String(""));
    return 0;
  }
  result = Variant::String(std::move(name));
  return 0;
}

int StatusBarGetTextBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result) {
  FoundControl found;
  if (!FindControl(context, arguments[0].AsText(), OptionalText(arguments, 1),
                   "msctls_statusbar321", found)) {
    Fail(context, result, Variant::String(""));
    return 0;
  }
  // Parts are counted from 1 and turned into a 0-based index. With 3 parts, part 3 asks for index
  // 2, while 0 or 4 fail before any text is asked for.
  const int32_t part = arguments.Count() > 2 ? arguments[2].AsInteger() : 1;
  InputAttachment attachment(context.Windows(), found.window);
  ControlSystem& controls = context.Controls();
  std::string text;
  if (part < 1 || part > controls.StatusBarPartCount(found.control) ||
      !controls.StatusBarPartText(found.control, part - 1, kStatusTextLimit, text)) {
    Fail(context, result, Variant::String(""));
    return 0;
  }
  result = Variant::String(std::move(text));
  return 0;
}

}  // namespace tavrix
