#pragma once

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Task.h"
#include "platform/ui/Widgets.h"

namespace bc {

// The parking building: shows the free spaces, lifts its barrier when a car
// passes, reports a full car park and opens the parking panel when tapped.
class Parkbina : public GameBehaviour {
  BC_COMPONENT(Parkbina)
 public:
  float timer = 0, timer2 = 0, timeranim = 0;
  bool girildi = false;
  platform::Text* _parkaktif = nullptr;
  platform::Animator* _anim = nullptr;
  platform::GameObject* _ParkReklamCanvas = nullptr;
  platform::GameObject* _cameraNoktasi = nullptr;
  platform::GameObject* _guidehand = nullptr;

 protected:
  void update() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTap() override;

 private:
  platform::Task tapped();
};

}  // namespace bc
