/*
 * Injects mouse input and reads pointer state through the context's MouseInput, HostClock and
 * Options. A button name maps to a pair of flags, one for press and one for release. A move turns
 * screen or window-relative coordinates into the absolute injection range, then either jumps there
 * or walks there in 20 ms steps. The click, double-click and wheel loops check StopRequested
 * before each repetition and pause by the option delays. Drags combine two moves around a press
 * and a release.
 */
#include "builtins/mouse_builtins.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/builtin_context.h"

namespace tavrix {
namespace {

// The pause after every injected move, including the single jump made at speed 0.
constexpr int32_t kMoveStepPause = 20;
// Replaces any speed outside 0..100, including the -1 that MouseClickDragBuiltin passes when no
// speed is given.
constexpr int32_t kDefaultSpeed = 10;
// The lowest speed a drag's second move may use, so that the drag itself is never an instant jump.
constexpr int32_t kSlowestDragSpeed = 2;

// The two flags injected for pressing and for releasing one button.
struct ButtonFlags {
  uint32_t down;
  uint32_t up;
};

// Case is folded for ASCII letters only. "RIGHT" and "MIDDLE" get their own pairs; any other text,
// including an empty or misspelt name, gets the last pair.
ButtonFlags ButtonNamed(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  if (upper == "RIGHT") return {0x0008, 0x0010};
  if (upper == "MIDDLE") return {0x0020, 0x0040};
  return {0x0002, 0x0004};
}

// A count argument that defaults to 1 when absent.
int32_t CountArgument(const BuiltinArguments& arguments, size_t index) {
  // A count of 0 or below makes the repeating loops that use it run no times.
  return arguments.Count() > index ? arguments[index].AsInteger() : 1;
}

// A screen coordinate in the injection interface's absolute range. 64-bit, so that a far
// coordinate cannot overflow.
int32_t ToAbsolute(int32_t coordinate, int32_t screenSize) {
  // The divisor is kept at least 1, so a screen size of 0 or 1 cannot divide by zero. Example: x
  // 960 on a 1920-wide screen gives 960*65535/1919 = 32784, plus 1 = 32785.
  const int64_t span = screenSize > 1 ? screenSize - 1 : 1;
  return static_cast<int32_t>(static_cast<int64_t>(coordinate) * 65535 / span + 1);
}

// Moves instantly (speed 0) or in steps of 20 ms towards the point, in screen coordinates or,
// with MouseCoordMode 0, relative to the foreground window.
void MovePointer(BuiltinContext& context, int32_t x, int32_t y, int32_t speed) {
  MouseInput& mouse = context.Mouse();
  Clock& clock = context.HostClock();
  // The same origin is subtracted again in MouseGetPosBuiltin, so a position read back in mode 0
  // matches the one moved to.
  if (context.Options().MouseCoordMode == 0) {
    const ScreenPoint origin = mouse.ForegroundOrigin();
    x += origin.x;
    y += origin.y;
  }
  const ScreenPoint screen = mouse.ScreenSize();
  const int32_t goalX = ToAbsolute(x, screen.x);
  const int32_t goalY = ToAbsolute(y, screen.y);
  if (speed == 0) {
    mouse.InjectAbsoluteMove(goalX, goalY);
    clock.PreciseSleep(kMoveStepPause);
    return;
  }
  if (speed < 0 || speed > 100) speed = kDefaultSpeed;
  // PointerPosition is used without the window offset, because both ends of the walk are converted
  // from screen coordinates.
  const ScreenPoint start = mouse.PointerPosition();
  int32_t currentX = ToAbsolute(start.x, screen.x);
  int32_t currentY = ToAbsolute(start.y, screen.y);
  // Each axis moves by a share of its distance, at least 32, never past the goal.
  auto stepTowards = [speed](int32_t current, int32_t goal) {
    const int32_t distance = std::abs(goal - current);
    // Higher speed values mean smaller steps. Example: a distance of 6400 at speed 10 steps 640,
    // then 576, and so on, slowing as the goal nears; below 320 the floor of 32 takes over.
    int32_t step = distance / speed;
    if (step < 32) step = 32;
    if (step > distance) step = distance;
    return goal > current ? current + step : current - step;
  };
  // The loop always ends, because each step shrinks both distances by at least 32 or by what
  // remains.
  while (currentX != goalX || currentY != goalY) {
    currentX = stepTowards(currentX, goalX);
    currentY = stepTowards(currentY, goalY);
    mouse.InjectAbsoluteMove(currentX, currentY);
    clock.PreciseSleep(kMoveStepPause);
  }
}

}  // namespace

int MouseClickBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const ButtonFlags button = ButtonNamed(arguments[0].AsText());
  const EngineOptions& options = context.Options();
  // Each click is a press, MouseClickDownDelay, a release, then MouseClickDelay. A stop request
  // ends the loop between clicks, never between a press and its release.
  for (int32_t click = CountArgument(arguments, 1); click > 0 && !context.StopRequested(); --click) {
    context.Mouse().InjectButton(button.down);
    context.HostClock().PreciseSleep(options.MouseClickDownDelay);
    context.Mouse().InjectButton(button.up);
    context.HostClock().PreciseSleep(options.MouseClickDelay);
  }
  return 0;
}

int MouseDoubleClickBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const ButtonFlags button = ButtonNamed(arguments[0].AsText());
  const EngineOptions& options = context.Options();
  MouseInput& mouse = context.Mouse();
  Clock& clock = context.HostClock();
  for (int32_t count = CountArgument(arguments, 1); count > 0 && !context.StopRequested();
       --count) {
    mouse.InjectButton(button.down);
    clock.PreciseSleep(options.MouseClickDownDelay);
    mouse.InjectButton(button.up);
    // Only 1 ms separates the two clicks of a pair, so they arrive as a double click.
    // MouseClickDelay is paid once per pair.
    clock.PreciseSleep(1);
    mouse.InjectButton(button.down);
    clock.PreciseSleep(options.MouseClickDownDelay);
    mouse.InjectButton(button.up);
    clock.PreciseSleep(options.MouseClickDelay);
  }
  return 0;
}

int MouseDownBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  // Presses without a matching release or pause; MouseUpBuiltin ends the press.
  context.Mouse().InjectButton(ButtonNamed(arguments[0].AsText()).down);
  return 0;
}

int MouseUpBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  context.Mouse().InjectButton(ButtonNamed(arguments[0].AsText()).up);
  return 0;
}

int MouseMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  // Speed 0 always makes this a single jump.
  MovePointer(context, arguments[0].AsInteger(), arguments[1].AsInteger(), 0);
  return 0;
}

int MouseClickDragBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const ButtonFlags button = ButtonNamed(arguments[0].AsText());
  const EngineOptions& options = context.Options();
  Clock& clock = context.HostClock();
  // The speed is read only when exactly six arguments are given. Otherwise it is -1, which
  // MovePointer treats as the default speed.
  int32_t speed = arguments.Count() == 6 ? arguments[5].AsInteger() : -1;
  MovePointer(context, arguments[1].AsInteger(), arguments[2].AsInteger(), speed);
  // The first move keeps the requested speed, so speed 0 reaches the start point at once. Only
  // then is the speed raised to 2 for the drag. Example: speed 0 jumps to the start, then drags at
  // 2; -1 stays -1 and drags at the default.
  if (speed < kSlowestDragSpeed && speed != -1) speed = kSlowestDragSpeed;
  context.Mouse().InjectButton(button.down);
  clock.PreciseSleep(options.MouseClickDragDelay);
  MovePointer(context, arguments[3].AsInteger(), arguments[4].AsInteger(), speed);
  clock.PreciseSleep(options.MouseClickDragDelay);
  context.Mouse().InjectButton(button.up);
  clock.PreciseSleep(options.MouseClickDelay);
  return 0;
}

int MouseWheelBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  std::string direction = arguments[0].AsText();
  for (char& c : direction) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  // Any direction other than "UP", including an unknown word, turns the wheel the other way.
  const int32_t delta = direction == "UP" ? 120 : -120;
  for (int32_t turn = CountArgument(arguments, 1); turn > 0 && !context.StopRequested(); --turn) {
    context.Mouse().InjectWheel(delta);
    context.HostClock().PreciseSleep(context.Options().MouseClickDelay);
  }
  return 0;
}

int MouseGetPosBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  ScreenPoint position = context.Mouse().PointerPosition();
  if (context.Options().MouseCoordMode == 0) {
    const ScreenPoint origin = context.Mouse().ForegroundOrigin();
    position.x -= origin.x;
    position.y -= origin.y;
  }
  // The result becomes a two-element array of x then y. If MakeArray fails, the result is left as
  // it was.
  const int32_t sizes[] = {2};
  if (!result.MakeArray(sizes)) return 0;
  const int32_t first[] = {0};
  const int32_t second[] = {1};
  result.ElementAt(first)->SetInteger(position.x);
  result.ElementAt(second)->SetInteger(position.y);
  return 0;
}

int MouseGetCursorBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  // The system cursors in the order of the values returned, from 1.
  constexpr int32_t kSystemCursors[] = {32650, 32512, 32515, 32651, 32513, 32641, 32648, 32640,
                                        32646, 32643, 32645, 32642, 32644, 32516, 32514};
  const uintptr_t cursor = context.Mouse().CurrentCursor();
  int32_t shape = 0;
  // A null cursor skips the search and returns 0. Otherwise the shape is the 1-based position of
  // the first system cursor whose handle equals the current one, or 0 when none does.
  for (size_t i = 0; i < std::size(kSystemCursors) && cursor != 0; ++i) {
    if (context.Mouse().SystemCursor(kSystemCursors[i]) == cursor) {
      shape = static_cast<int32_t>(i) + 1;
      break;
    }
  }
  result.SetInteger(shape);
  return 0;
}

}  // namespace tavrix
