#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"

namespace bc {

// Decorative traffic: every 2 to 10 s a passing car in one of two
// directions; it never stops at the farm.
class PassingCarSpawner : public GameBehaviour {
  BC_COMPONENT(PassingCarSpawner, "CarSpawner")
 public:
  std::array<std::string, 5> carTemplates;  // _Car1 .. _Car5: template resource paths
  platform::GameObject* laneStart1 = nullptr;
  platform::GameObject* laneStart2 = nullptr;
  platform::GameObject* laneEnd1 = nullptr;
  platform::GameObject* laneEnd2 = nullptr;
  std::int32_t chosenTemplate = 1;
  float spawnTimer = 0;
  float spawnInterval = 0;
  std::int32_t carsSent = 0;  // cars sent so far
  std::int32_t laneDirection = 1;

 protected:
  void start() override;
  void update() override;
};

// A passing car: drives straight to its end point and is destroyed there.
class PassingCar : public GameBehaviour {
  BC_COMPONENT(PassingCar, "CarCevresel")
 public:
  platform::GameObject* endPoint = nullptr;

 protected:
  void update() override;
};

}  // namespace bc
