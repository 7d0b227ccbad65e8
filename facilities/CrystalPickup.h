#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bc::platform {
class Collider;
class ParticleSystem;
}  // namespace bc::platform

namespace bc {

// A crystal on the beach: like the cash bundle, every 90 s at a new spot,
// worth 1 to 3 crystals; each one picked up counts for the task chain.
class CrystalPickup : public GameBehaviour {
  BC_COMPONENT(CrystalPickup, "CrystalCollectDeniz")
 public:
  static constexpr float kInterval = 90;

  std::int32_t crystal = 0;
  bool ready = false;
  float timer = 0;
  platform::GameObject* marker = nullptr;
  platform::GameObject* spawnArea = nullptr;
  platform::ParticleSystem* effect = nullptr;
  platform::Collider* collider = nullptr;

 protected:
  void start() override;
  void update() override;
  void onTap() override;
};

}  // namespace bc
