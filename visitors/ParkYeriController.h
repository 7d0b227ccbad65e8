#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// Sends a car from the car pool to the free space nearest the entrance
// whenever a space is free and the arrival interval has run out.
class ParkYeriController : public GameBehaviour {
  BC_COMPONENT(ParkYeriController)
 public:
  float timer = 0;
  float insantimercalc = 3;
  float insangelmerandom = 3;
  bool spawned = false;
  platform::GameObject* _parkyerivarmi = nullptr;
  platform::GameObject* _allparks = nullptr;
  platform::GameObject* _nextparkyeri = nullptr;
  platform::GameObject* _car = nullptr;
  platform::GameObject* _carPool = nullptr;
  platform::GameObject* _arabaspawnnoktasi = nullptr;
  platform::GameObject* _Cikis = nullptr;
  platform::GameObject* _girisalani = nullptr;

  // The upper end of the arrival interval for the current advertising.
  static float AralikUstSiniri(float reklamYuzdesi, float permanentAdvertising);
  // The free space nearest the entrance, or none.
  platform::GameObject* ParkYeriBul();
  // A burst of arrivals after the game was closed for kacsaat half hours.
  void TopluMusteriBaslangic(std::int32_t kacsaat);

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task arrival();
  platform::Task burst(std::int32_t n);
};

}  // namespace bc
