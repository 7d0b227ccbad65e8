#pragma once

#include "core/Game.h"

namespace bc {

// One owl mascot: walks the farm on the navigation mesh to a new spot of its
// area every 30 s, and dances while it stands.
class Mascot : public GameBehaviour {
  BC_COMPONENT(Mascot, "OwlManMaskot")
 public:
  static constexpr float kWanderSeconds = 30;
  static constexpr float kStandingSpeed = 0.02f;
  static constexpr float kHeight = 3;
  // Where it may walk: min x, min z, max x, max z.
  float minX = -70, minZ = -200, maxX = 150, maxZ = -20;
  float timer = 0;

 protected:
  void onEnable() override;
  void update() override;
  // After the navigation step, so the dance follows this frame's speed.
  void lateUpdate() override;

 private:
  void pickDestination();
};

}  // namespace bc
