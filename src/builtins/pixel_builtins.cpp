#include "builtins/pixel_builtins.h"

#include "builtins/pixel_colour.h"
#include "engine/builtin_context.h"

namespace tavrix {
namespace {

// Where script coordinates start on the screen.
ScreenPoint CoordinateOrigin(BuiltinContext& context) {
  if (context.Options().PixelCoordMode != 0) return {};
  return context.Screen().ForegroundOrigin();
}

struct ScreenRectangleArguments {
  int32_t left, top, right, bottom;
};

// The first four arguments as a screen rectangle, bounds included.
ScreenRectangleArguments RectangleArguments(const BuiltinArguments& arguments,
                                            ScreenPoint origin) {
  return {arguments[0].AsInteger() + origin.x, arguments[1].AsInteger() + origin.y,
          arguments[2].AsInteger() + origin.x, arguments[3].AsInteger() + origin.y};
}

// The first position from `start` in steps of `step` that is not below `low`.
int64_t FirstStepFrom(int64_t start, int64_t low, int64_t step) {
  return start >= low ? start : start + (low - start + step - 1) / step * step;
}

}  // namespace

int PixelGetColorBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  const ScreenPoint origin = CoordinateOrigin(context);
  uint32_t colour = 0;
  if (!context.Screen().ReadPixel(arguments[0].AsInteger() + origin.x,
                                 arguments[1].AsInteger() + origin.y, colour)) {
    // -1 rather than 0, which is black.
    result.SetInteger(-1);
    context.SetError(1);
    return 0;
  }
  result.SetInteger(
      static_cast<int32_t>(ScriptColourFromScreen(colour, context.Options().ColorMode)));
  return 0;
}

int PixelSearchBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  result.SetInteger(0);
  const ScreenPoint origin = CoordinateOrigin(context);
  const ScreenRectangleArguments area = RectangleArguments(arguments, origin);
  const uint32_t wanted = ScreenColourFromScript(static_cast<uint32_t>(arguments[4].AsInteger()),
                                                 context.Options().ColorMode);
  const ShadeRange range(wanted, arguments.Count() > 5 ? arguments[5].AsInteger() : 0);
  const int32_t stepArgument = arguments.Count() > 6 ? arguments[6].AsInteger() : 1;
  const int64_t step = stepArgument < 2 ? 1 : stepArgument;
  ScreenImage image;
  if (!context.Screen().ReadRectangle(area.left, area.top, area.right, area.bottom, image)) {
    context.SetError(1);
    return 0;
  }
  // Columns from the left, each from the top. 64-bit positions: a step cannot overflow them.
  // Only the part on the screen was read; positions off it are stepped over.
  const int64_t endX = int64_t{image.left} + image.width;
  const int64_t endY = int64_t{image.top} + image.height;
  for (int64_t x = FirstStepFrom(area.left, image.left, step); x <= area.right && x < endX;
       x += step) {
    for (int64_t y = FirstStepFrom(area.top, image.top, step); y <= area.bottom && y < endY;
         y += step) {
      if (!range.Matches(image.At(static_cast<int32_t>(x), static_cast<int32_t>(y)))) continue;
      const int32_t sizes[] = {2};
      if (!result.MakeArray(sizes)) return 0;
      const int32_t first[] = {0};
      const int32_t second[] = {1};
      result.ElementAt(first)->SetInteger(static_cast<int32_t>(x) - origin.x);
      result.ElementAt(second)->SetInteger(static_cast<int32_t>(y) - origin.y);
      return 0;
    }
  }
  context.SetError(1);
  return 0;
}

int PixelChecksumBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  const ScreenRectangleArguments area = RectangleArguments(arguments, CoordinateOrigin(context));
  ScreenImage image;
  if (!context.Screen().ReadRectangle(area.left, area.top, area.right, area.bottom, image)) {
    result.SetInteger(0);
    context.SetError(1);
    return 0;
  }
  // The part of the rectangle on the screen, column by column, each column from the top.
  Adler32 checksum;
  for (int32_t x = image.left; x < image.left + image.width; ++x) {
    for (int32_t y = image.top; y < image.top + image.height; ++y) {
      const uint32_t colour = image.At(x, y);
      checksum.Add(static_cast<uint8_t>(colour));
      checksum.Add(static_cast<uint8_t>(colour >> 8));
      checksum.Add(static_cast<uint8_t>(colour >> 16));
    }
  }
  result.SetNumber(checksum.Value());
  return 0;
}

}  // namespace tavrix
