#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc::platform {
class Animator;
class NavAgent;
}  // namespace bc::platform

namespace bc {

class Barn;
class WheatPlot;

// A farmer: walks to a ripe wheat plot, cuts it, carries the bales to the
// barn and walks home.
class Farmer : public GameBehaviour {
  BC_COMPONENT(Farmer, "Citftci")
 public:
  bool onJob = false;  // on a job
  bool isBought = false;  // hired: its object has been active
  WheatPlot* targetPlot = nullptr;
  bool harvesting = false;  // cutting or carrying the cut
  std::int32_t balesInHand = 0;
  bool delivered = false;  // delivered, walking home
  bool hasTurned = false;     // has turned to face the plot
  platform::GameObject* homePoint = nullptr;
  platform::GameObject* dropPoint = nullptr;  // drop point at the barn
  platform::GameObject* carriedBale = nullptr;     // carried-bale object
  Barn* barn = nullptr;
  platform::NavAgent* nav = nullptr;
  platform::Animator* animator = nullptr;
  platform::Vec3 destination;  // where the next path search leads

  void startWalking();
  void headBack();
  // Sets where the farmer heads; the path is searched half a second later.
  void walkTo(platform::Vec3 point);

 protected:
  void awake() override;
  void update() override;

 private:
  platform::Task searchPath();
};

}  // namespace bc
