#pragma once

#include <cstdint>
#include <functional>

#include "core/Game.h"

namespace bc::platform {
class Button;
}

namespace bc {

// Hold-to-repeat on one of the monument panel's step buttons: a tap buys one
// step; held past 0.1 s it buys one more every 0.05 s. Each step is a whole
// purchase of its own (price and effect in one commit), so letting go or
// quitting mid-hold loses nothing.
class MonumentStepHold : public GameBehaviour {
  BC_COMPONENT(MonumentStepHold, "EserBasiliTut")
 public:
  static constexpr float kHoldDelay = 0.1f;
  static constexpr float kRepeatInterval = 0.05f;

  explicit MonumentStepHold(std::function<bool()> buyStep) : step(std::move(buyStep)) {}

  std::function<bool()> step;  // true when a step was bought
  bool held = false;
  float heldSeconds = 0;
  float sinceLastStep = 0;
  std::int32_t holdSteps = 0;  // bought by this hold

  void onPointerDown();
  void onPointerUp();
  void onClicked();

 protected:
  void awake() override;
  void update() override;
};

}  // namespace bc
