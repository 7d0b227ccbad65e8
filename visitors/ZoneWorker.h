#pragma once

#include "core/Game.h"

namespace bc::platform {
class Animator;
class NavAgent;
class Slider;
}  // namespace bc::platform

namespace bc {

class AnimalStation;

// A worker at a zone's counter. The zone moves it, tells it when it is
// serving (and clears that when the service ends) and shows its speech sign;
// the worker keeps its own service bar, its walk and talk animation, and
// throws feed into the pen now and then while nobody needs it.
class ZoneWorker : public GameBehaviour {
  BC_COMPONENT(ZoneWorker, "ManagerSystem")
 public:
  // Set by the zone.
  bool serving = false;    // talking to a visitor
  bool barReady = false;   // the bar has been set up for this service

  AnimalStation* station = nullptr;  // raw: the station is the worker's grandparent
  platform::NavAgent* nav = nullptr;
  platform::Animator* animator = nullptr;   // "konusma" talking, "kosma" running, "yemat" throwing feed
  platform::Slider* serviceBar = nullptr;
  platform::GameObject* idleSign = nullptr;   // shown while idle (its fourth child)
  platform::GameObject* feed = nullptr;       // the armful it throws
  float feedDelay = 0;   // idle seconds before a throw, drawn in [10, 20]
  float feedTimer = 0;
  bool throwing = false;

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::GameObject* speechSign() const;  // the zone's talking marker, its third child
  void faceCamera(platform::GameObject* o) const;
};

}  // namespace bc
