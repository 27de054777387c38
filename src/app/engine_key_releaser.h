#pragma once
// The robot runner's key release after a run, done by the engine's key sender: modifiers held
// with {CTRLDOWN} and its siblings and keys sent down without an up are let go of.

#include "app/held_key_releaser.h"
#include "engine/script_engine.h"

namespace tavrix {

class EngineKeyReleaser final : public HeldKeyReleaser {
 public:
  explicit EngineKeyReleaser(ScriptEngine& engine) : engine_(engine) {}
  void ReleaseHeldKeys() override { engine_.ReleaseHeldKeys(); }

 private:
  ScriptEngine& engine_;
};

}  // namespace tavrix
