#pragma once

#include <string>

#include "core/Game.h"

namespace bc::platform {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace bc::platform

namespace bc {

// The vending machine: from the third age it fills with money every cycle
// and pays out what it holds when tapped.
class VendingMachine : public GameBehaviour {
  BC_COMPONENT(VendingMachine, "OtomatMachine")
 public:
  static constexpr std::int32_t kFirstPayingAge = 3;

  float timer = 0;
  float cycleSeconds = 30;
  double moneyPerCycle = 0;  // added per cycle
  double moneyWaiting = 0;    // waiting to be collected
  bool isReady = false;
  platform::GameObject* cashMarker = nullptr;
  platform::ParticleSystem* cashEffect = nullptr;
  platform::Animator* animator = nullptr;
  platform::Collider* collider = nullptr;

 protected:
  void start() override;
  void update() override;
  void onTap() override;
};

}  // namespace bc
