#pragma once

#include "core/Game.h"
#include "platform/Ref.h"

namespace bc::platform {
class NavAgent;
}

namespace bc {

// A member of a tour party: comes in through the entrance gate, waits by the
// guide's waiting hall, follows a guide round the farm if one takes it, and
// leaves through the tour exit, where it is gone. Nobody waits for ever: a
// follower not taken within its patience (20 to 45 s) leaves.
class GuidedTourFollower : public GameBehaviour {
  BC_COMPONENT(GuidedTourFollower, "Musteriler")
 public:
  static constexpr float kGateDepth = 1.5f;  // passing the entrance gate: this near its line
  static constexpr float kExitReach = 2;   // at the tour exit

  platform::NavAgent* nav = nullptr;
  platform::Ref<platform::GameObject> target;  // where it walks: the hall, its guide, the exit
  platform::GameObject* gate = nullptr;        // "Kapi", its wing along x
  float gateHalfWidth = 4;                     // from the gate's middle to its posts
  platform::GameObject* exit = nullptr;        // "Cikis"
  bool ready = false;      // through the gate, waiting to be taken
  bool finished = false;   // its tour is over
  bool following = false;  // walking after its guide
  float boredTimer = 0;
  float patience = 0;

  // A guide takes it along, or lets it go at the end of the tour.
  void follow(platform::GameObject& guide);
  void leaveTour();

 protected:
  void awake() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void headForExit();
  bool retagged_ = false;
  platform::Vec3 lastDestination_{1e9f, 0, 0};
};

}  // namespace bc
