#pragma once

#include "core/Game.h"
#include "platform/Ref.h"

namespace bc::platform {
class NavAgent;
}

namespace bc {

// A photographer who trails someone around the farm (the tour guide, with
// his group), taking a new bearing on them once a second.
class Photographer : public GameBehaviour {
  BC_COMPONENT(Photographer, "FotocuFollower")
 public:
  static constexpr float kReplanSeconds = 1;

  platform::NavAgent* nav = nullptr;
  platform::Ref<platform::GameObject> target;
  float timer = 0;

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
};

}  // namespace bc
