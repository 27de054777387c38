#pragma once
// What the robot runner asks of the keyboard once a run is over.

namespace tavrix {

class HeldKeyReleaser {
 public:
  virtual ~HeldKeyReleaser() = default;
  // Lets go of every key that the run pressed and left down (a modifier held with {CTRLDOWN}
  // and its siblings), so that a stopped robot leaves no key stuck.
  virtual void ReleaseHeldKeys() = 0;
};

}  // namespace tavrix
