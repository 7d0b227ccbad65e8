#pragma once

#include "core/Game.h"

namespace bc::platform {
class Collider;
class ParticleSystem;
}  // namespace bc::platform

namespace bc {

// A cash bundle washed up on the beach: every 90 s it turns up at a random
// spot of its area, worth a share of the farm's earnings, and pays when
// tapped. It moves on after 90 s whether or not it was picked up.
class CashPickup : public GameBehaviour {
  BC_COMPONENT(CashPickup, "CashCollectDeniz")
 public:
  static constexpr float kInterval = 90;

  double cash = 0;
  bool ready = false;
  float timer = 0;
  platform::GameObject* marker = nullptr;     // what the player sees
  platform::GameObject* spawnArea = nullptr;  // its box collider bounds the spots
  platform::ParticleSystem* effect = nullptr;
  platform::Collider* collider = nullptr;

  // 12 500 plus a quarter of the per-service earnings tally.
  static double amountFor(double earningsTally);

 protected:
  void start() override;
  void update() override;
  void onTap() override;
};

}  // namespace bc
