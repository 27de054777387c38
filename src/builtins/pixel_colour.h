#pragma once
// Colours as scripts write them and as the screen holds them, the shade test of a pixel search
// and the Adler-32 checksum of screen areas.

#include <cstdint>

namespace tavrix {

// The screen's colours are 0x00BBGGRR. Scripts write 0xRRGGBB unless ColorMode is 1, in which
// case they use the screen's own order.
uint32_t ScreenColourFromScript(uint32_t scriptColour, int32_t colorMode);
uint32_t ScriptColourFromScreen(uint32_t screenColour, int32_t colorMode);

// The colours that match a wanted colour within a shade: each channel may lie up to `shade`
// (clamped to 0 to 255) either side of the wanted channel's value.
class ShadeRange {
 public:
  ShadeRange(uint32_t wantedScreenColour, int32_t shade);
  bool Matches(uint32_t screenColour) const;

 private:
  uint8_t low_[3];
  uint8_t high_[3];
};

// The Adler-32 checksum of a byte stream (1 before any byte).
class Adler32 {
 public:
  void Add(uint8_t byte) {
    a_ = (a_ + byte) % kModulus;
    b_ = (b_ + a_) % kModulus;
  }
  uint32_t Value() const { return (b_ << 16) | a_; }

 private:
  static constexpr uint32_t kModulus = 65521;
  uint32_t a_ = 1;
  uint32_t b_ = 0;
};

}  // namespace tavrix
