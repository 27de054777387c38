/*
 * Answers pixel reads from a sparse map of painted points laid over one background colour.
 * ReadPixel and ReadRectangle both get their colours from ColourAt and never read outside the
 * width and height. ReadRectangle clips the requested rectangle to the screen and counts each call
 * in rectangleReads.
 */
#pragma once
// A screen for tests: a width and height of pixels, all one background colour unless painted,
// and a foreground window origin. Colours are the system's 0x00BBGGRR.

#include <algorithm>
#include <map>
#include <utility>

#include "platform/screen_pixels.h"

namespace tavrix {

class SimScreen final : public ScreenPixels {
 public:
  SimScreen(int32_t width, int32_t height, uint32_t background = 0)
      : width_(width), height_(height), background_(background) {}

  // No bounds check is made here; a point painted off the screen is stored but no read ever
  // reaches it.
  void Paint(int32_t x, int32_t y, uint32_t colour) { painted_[{x, y}] = colour; }

  bool ReadPixel(int32_t x, int32_t y, uint32_t& colour) override {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    colour = ColourAt(x, y);
    return true;
  }

  // Right and bottom are inclusive. On a 1280-wide screen, left -5 and right 2 give left 0 and
  // width 3.
  bool ReadRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                     ScreenImage& image) override {
    ++rectangleReads;
    image = ScreenImage{};
    image.left = std::max(left, 0);
    image.top = std::max(top, 0);
    const int32_t lastX = std::min(right, width_ - 1);
    const int32_t lastY = std::min(bottom, height_ - 1);
    // A request that lies wholly off the screen still returns true, with a fresh image that has
    // only left and top set.
    if (lastX < image.left || lastY < image.top) return true;
    image.width = lastX - image.left + 1;
    image.height = lastY - image.top + 1;
    for (int32_t y = image.top; y <= lastY; ++y) {
      // Colours are stored row by row, top row first, each row from left to right.
      for (int32_t x = image.left; x <= lastX; ++x) image.colours.push_back(ColourAt(x, y));
    }
    return true;
  }

  ScreenPoint ForegroundOrigin() const override { return foregroundOrigin; }

  ScreenPoint foregroundOrigin;
  int rectangleReads = 0;

 private:
  uint32_t ColourAt(int32_t x, int32_t y) const {
    const auto found = painted_.find({x, y});
    return found == painted_.end() ? background_ : found->second;
  }

  int32_t width_;
  int32_t height_;
  uint32_t background_;
  std::map<std::pair<int32_t, int32_t>, uint32_t> painted_;
};

}  // namespace tavrix
