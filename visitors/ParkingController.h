#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// Sends a car from the car pool to the free space nearest the entrance
// whenever a space is free and the arrival interval has run out.
class ParkingController : public GameBehaviour {
  BC_COMPONENT(ParkingController, "ParkYeriController")
 public:
  float timer = 0;
  float arrivalInterval = 3;
  float arrivalIntervalCap = 3;
  bool spawned = false;
  platform::GameObject* freeSpaceSeen = nullptr;
  platform::GameObject* lastFoundSpace = nullptr;
  platform::GameObject* nextSpace = nullptr;
  platform::GameObject* lastCarSent = nullptr;
  platform::GameObject* carPool = nullptr;
  platform::GameObject* carSpawnPoint = nullptr;
  platform::GameObject* carExitPoint = nullptr;
  platform::GameObject* entranceArea = nullptr;

  // The upper end of the arrival interval for the current advertising.
  static float computeArrivalIntervalCap(float advertisingLevel, float permanentAdvertising);
  // The free space nearest the entrance, or none.
  platform::GameObject* findFreeSpace();
  // A burst of arrivals after the game was closed for closedPeriods half hours.
  void startArrivalBurst(std::int32_t closedPeriods);

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task arrival();
  platform::Task burst(std::int32_t n);
};

}  // namespace bc
