#pragma once
// The colours shown on the screen, as the pixel built-ins read them. Colours are the system's
// 0x00BBGGRR. Each build links one host implementation: win32/screen_pixels.cpp (the screen's
// device context) or posix/screen_pixels.cpp (no screen to read: every read fails).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mouse_input.h"

namespace tavrix {

// A copy of part of the screen: `colours` holds width * height colours, row by row from the
// top, each row from the left.
struct ScreenImage {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> colours;

  bool Contains(int32_t x, int32_t y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
  uint32_t At(int32_t x, int32_t y) const {
    return colours[static_cast<size_t>(y - top) * static_cast<size_t>(width) +
                   static_cast<size_t>(x - left)];
  }
};

class ScreenPixels {
 public:
  virtual ~ScreenPixels() = default;
  // The colour of one screen point; false when the point cannot be read (off the screen).
  virtual bool ReadPixel(int32_t x, int32_t y, uint32_t& colour) = 0;
  // Copies the part of the rectangle from (left, top) to (right, bottom), bounds included, that
  // lies on the screen, in one read. An empty image when none of it does; false when the
  // screen cannot be read.
  virtual bool ReadRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                             ScreenImage& image) = 0;
  // The top-left corner of the foreground window; (0, 0) when there is none.
  virtual ScreenPoint ForegroundOrigin() const = 0;
};

// The screen of the running system (one implementation per build).
ScreenPixels& HostScreenPixels();

}  // namespace tavrix
