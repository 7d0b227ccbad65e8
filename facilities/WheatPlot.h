#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Slider;
class Visual;
}  // namespace bc::platform

namespace bc {

class Barn;
class Farmer;
class FieldManager;

// A wheat plot: grows on a timer, queues itself with the field manager when
// ripe and hands its bales to the farmer who cuts it.
class WheatPlot : public GameBehaviour {
  BC_COMPONENT(WheatPlot, "Bugday")
 public:
  static constexpr std::int32_t kRipeBales = 20;  // bales on a ripe plot

  std::int32_t bales = 0;
  bool isGrowing = false;
  float timer = 0;
  float sinceBarUpdate = 0;
  bool beingCut = false;
  platform::Slider* growthBar = nullptr;  // first child of the third child
  std::string spritePath;                      // sprite resource path
  platform::Animator* modelAnimator = nullptr;    // animator of the first child
  Barn* barn = nullptr;
  FieldManager* fieldManager = nullptr;

  void startCut(Farmer* farmer);
  // Seconds a cut takes.
  float cutSeconds() const;

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task cutSequence(Farmer* farmer);
  float ripenSeconds() const;
  void showGrowthBar(bool on);
  platform::Visual* visual_ = nullptr;
};

}  // namespace bc
