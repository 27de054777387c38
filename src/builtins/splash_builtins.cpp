/*
 * Script commands for the splash and progress windows, all routed to the ScriptWindows held by the
 * context, with layout details taken from the popup_window_rules helpers. Splash windows take
 * their layout from argument 2 onward. The progress window has a fixed client size and takes its
 * position and options from arguments 3 to 5. ProgressSet changes nothing unless a progress window
 * is showing.
 */
#include "builtins/splash_builtins.h"

#include "builtins/popup_window_rules.h"
#include "engine/builtin_context.h"
#include "engine/messages.h"

namespace tavrix {

int SplashTextOnBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  // The layout comes from argument 2 onward, the alignment from argument 6 and the font from
  // argument 7 onward.
  const PopupWindowLayout layout = SplashLayout(arguments, 2);
  SplashText text;
  text.text = arguments[1].AsText();
  text.alignment = SplashTextAlignment(OptionalArgument(arguments, 6));
  ApplySplashFont(arguments, 7, text);
  context.PopupWindows().ShowSplashText(layout, text);
  return 0;
}

int SplashImageOnBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  if (!context.PopupWindows().ShowSplashImage(SplashLayout(arguments, 2), arguments[1].AsText())) {
    // A picture that cannot be shown is reported with kErrorPictureNotLoaded. This is the only
    // path in the file that returns 1.
    context.ReportError(kErrorPictureNotLoaded, -1);
    return 1;
  }
  return 0;
}

int SplashOffBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant&) {
  context.PopupWindows().CloseSplash();
  return 0;
}

int ProgressOnBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  PopupWindowLayout layout;
  layout.title = arguments[0].AsText();
  layout.clientWidth = ProgressWindowGeometry::kClientWidth;
  layout.clientHeight = ProgressWindowGeometry::kClientHeight;
  // A missing coordinate is passed on to ShowProgress as -1.
  layout.x = OptionalArgument(arguments, 3).value_or(-1);
  layout.y = OptionalArgument(arguments, 4).value_or(-1);
  ApplyWindowOptions(OptionalArgument(arguments, 5), layout);
  context.PopupWindows().ShowProgress(layout, arguments[1].AsText(),
                                arguments.Count() > 2 ? arguments[2].AsText() : std::string());
  return 0;
}

int ProgressSetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  ScriptWindows& windows = context.PopupWindows();
  if (!windows.HasProgress()) return 0;
  const double percent = arguments[0].AsNumber();
  // A percentage outside 0..100 leaves the bar as it is. Inside that range the fraction is cut, so
  // 42.9 sets 42.
  if (percent >= 0 && percent <= 100) windows.SetProgressPercent(static_cast<int32_t>(percent));
  // An empty sub text leaves the old one in place, while the main text below is set even when it
  // is empty.
  if (arguments.Count() > 1 && !arguments[1].AsText().empty()) {
    windows.SetProgressSubText(arguments[1].AsText());
  }
  if (arguments.Count() > 2) windows.SetProgressMainText(arguments[2].AsText());
  return 0;
}

int ProgressOffBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant&) {
  context.PopupWindows().CloseProgress();
  return 0;
}

}  // namespace tavrix
