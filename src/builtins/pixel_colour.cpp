/*
 * Converts colours between script order and screen order, and tests colours against a tolerance.
 * In colour mode 0 the red and blue bytes are swapped in both directions, since the swap is its
 * own inverse. Any other mode only masks off the top byte. ShadeRange works out each channel's
 * bounds once, so that Matches is three comparisons per pixel.
 */
#include "builtins/pixel_colour.h"

#include <algorithm>

namespace tavrix {
namespace {

uint32_t SwapRedAndBlue(uint32_t colour) {
  // The top byte is always dropped, as in the masked branch.
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

uint8_t Channel(uint32_t colour, int index) { return static_cast<uint8_t>(colour >> (8 * index)); }

}  // namespace

uint32_t ScreenColourFromScript(uint32_t scriptColour, int32_t colorMode) {
  return colorMode == 0 ? SwapRedAndBlue(scriptColour) : scriptColour & 0xFFFFFF;
}

uint32_t ScriptColourFromScreen(uint32_t screenColour, int32_t colorMode) {
  return colorMode == 0 ? SwapRedAndBlue(screenColour) : screenColour & 0xFFFFFF;
}

ShadeRange::ShadeRange(uint32_t wantedScreenColour, int32_t shade) {
  // The shade is clamped to 0..255 and the bounds are clamped at the channel limits. Example: a
  // channel of 250 with shade 10 allows 240..255.
  shade = std::clamp(shade, 0, 255);
  for (int i = 0; i < 3; ++i) {
    const int32_t value = Channel(wantedScreenColour, i);
    low_[i] = static_cast<uint8_t>(std::max(value - shade, 0));
    high_[i] = static_cast<uint8_t>(std::min(value + shade, 255));
  }
}

// Only the low three bytes are compared; the top byte of the screen colour is ignored.
bool ShadeRange::Matches(uint32_t screenColour) const {
  for (int i = 0; i < 3; ++i) {
    const uint8_t value = Channel(screenColour, i);
    if (value < low_[i] || value > high_[i]) return false;
  }
  return true;
}

}  // namespace tavrix
