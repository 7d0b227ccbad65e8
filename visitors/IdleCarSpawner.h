#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"

namespace bc {

// Wakes one of its pre-placed idle cars every 1 to 14 s; car 0 stays parked.
class IdleCarSpawner : public GameBehaviour {
  BC_COMPONENT(IdleCarSpawner, "BosArabaSpawner")
 public:
  std::vector<platform::GameObject*> idleCars;
  float wakeTimer = 0;
  std::int32_t wakeInterval = 1;
  std::int32_t wakeCarIndex = 1;

 protected:
  void start() override;
  void update() override;

 private:
  void draw();
};

// A pre-placed car that eases toward its end point and then waits at its
// start point until it is woken again.
class IdleCar : public GameBehaviour {
  BC_COMPONENT(IdleCar, "BosAraba")
 public:
  platform::GameObject* startPoint = nullptr;
  platform::GameObject* exit = nullptr;

 protected:
  void update() override;
};

}  // namespace bc
