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
class OtomatMachine : public GameBehaviour {
  BC_COMPONENT(OtomatMachine)
 public:
  static constexpr std::int32_t kIlkAge = 3;

  float timer = 0;
  float maxtimer = 30;
  double verilecekpara = 0;  // added per cycle
  double birikenpara = 0;    // waiting to be collected
  bool hazir = false;
  platform::GameObject* _showcash = nullptr;
  platform::ParticleSystem* _casheff = nullptr;
  platform::Animator* _anim = nullptr;
  platform::Collider* _collider = nullptr;
  // The last info line shown for a payout.
  std::string sonBilgi;

 protected:
  void start() override;
  void update() override;
  void onTap() override;
};

}  // namespace bc
