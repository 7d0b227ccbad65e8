#pragma once

#include <cstddef>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc {

// One feed bale of a pen: hidden until the food rises, then it flies from
// the launch point into its resting place.
class FeedBale : public GameBehaviour {
  BC_COMPONENT(FeedBale, "BalyaYemBolge")
 public:
  platform::Vec3 restPosition;
  platform::Quat restRotation;
  platform::GameObject* launchPoint = nullptr;
  std::size_t i = 1;  // which child of the bale's grandparent is the launch point
  bool fired = false;
  float timer = 0;
  bool recentlyLaunched = false;

  // One frame of flight.
  void fly(float dt);

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  platform::Task landed();
};

}  // namespace bc
