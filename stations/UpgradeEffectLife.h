#pragma once

#include "core/Game.h"

namespace bc {

// A burst effect that plays once and removes itself.
class UpgradeEffectLife : public GameBehaviour {
  BC_COMPONENT(UpgradeEffectLife)
 public:
  float life = 1.0f;  // seconds on screen
  float age = 0;

 protected:
  void update() override;
};

}  // namespace bc
