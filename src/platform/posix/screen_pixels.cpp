#include "platform/screen_pixels.h"

namespace tavrix {
namespace {

// The native build has no screen of its own to read.
class NoScreen final : public ScreenPixels {
 public:
  bool ReadPixel(int32_t, int32_t, uint32_t&) override { return false; }
  bool ReadRectangle(int32_t, int32_t, int32_t, int32_t, ScreenImage&) override { return false; }
  ScreenPoint ForegroundOrigin() const override { return {}; }
};

}  // namespace

ScreenPixels& HostScreenPixels() {
  static NoScreen screen;
  return screen;
}

}  // namespace tavrix
