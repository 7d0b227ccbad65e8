#pragma once

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Task.h"
#include "platform/ui/Widgets.h"

namespace bc {

// The parking building: shows the free spaces, lifts its barrier when a car
// passes, reports a full car park and opens the parking panel when tapped.
class ParkingBuilding : public GameBehaviour {
  BC_COMPONENT(ParkingBuilding, "Parkbina")
 public:
  float freeCountTimer = 0, fullCheckTimer = 0, barrierTimer = 0;
  bool barrierRaised = false;
  platform::Text* freeSpacesText = nullptr;
  platform::Animator* animator = nullptr;
  platform::GameObject* parkingPanel = nullptr;
  platform::GameObject* panelCameraPoint = nullptr;
  platform::GameObject* hintHand = nullptr;

 protected:
  void update() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTap() override;

 private:
  platform::Task tapped();
};

}  // namespace bc
