#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"

namespace bc {

// Wakes one of its pre-placed idle cars every 1 to 14 s; car 0 stays parked.
class BosArabaSpawner : public GameBehaviour {
  BC_COMPONENT(BosArabaSpawner)
 public:
  std::vector<platform::GameObject*> arabalar;
  float timerspawner = 0;
  std::int32_t randomizertimer = 1;
  std::int32_t randomaraba = 1;

 protected:
  void start() override;
  void update() override;

 private:
  void draw();
};

// A pre-placed car that eases toward its end point and then waits at its
// start point until it is woken again.
class BosAraba : public GameBehaviour {
  BC_COMPONENT(BosAraba)
 public:
  platform::GameObject* spawner = nullptr;
  platform::GameObject* exit = nullptr;

 protected:
  void update() override;
};

}  // namespace bc
