#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"

namespace bc {

// Decorative traffic: every 2 to 10 s a passing car in one of two
// directions; it never stops at the farm.
class CarSpawner : public GameBehaviour {
  BC_COMPONENT(CarSpawner)
 public:
  std::array<std::string, 5> _Car;  // _Car1 .. _Car5: template resource paths
  platform::GameObject* _gelis1 = nullptr;
  platform::GameObject* _gelis2 = nullptr;
  platform::GameObject* _cikis1 = nullptr;
  platform::GameObject* _cikis2 = nullptr;
  std::int32_t secilenaraba = 1;
  float spawntimer = 0;
  float maxtimer = 0;
  std::int32_t carkac = 0;  // cars sent so far
  std::int32_t gelisgidis = 1;

 protected:
  void start() override;
  void update() override;
};

// A passing car: drives straight to its end point and is destroyed there.
class CarCevresel : public GameBehaviour {
  BC_COMPONENT(CarCevresel)
 public:
  platform::GameObject* _cikis = nullptr;

 protected:
  void update() override;
};

}  // namespace bc
