/*
 * Feeds cars from a pool into free parking spaces, singly from update() and as a spaced series
 * from TopluMusteriBaslangic(). The "Parkyeri" tag is the free mark: ParkYeriBul() searches by it
 * and arrival() takes it off to reserve a space. update() waits on timer and spawned, and
 * arrival() resets both, so the two methods have to change together.
 */
#include "visitors/ParkYeriController.h"

#include <algorithm>

#include "visitors/AgentPlacement.h"
#include "visitors/Arabam.h"

namespace bc {

using platform::GameObject;

float ParkYeriController::AralikUstSiniri(float reklamYuzdesi, float permanentAdvertising) {
  // With 50 and 10 this is 15 - 1.5 = 13.5, and update() then draws an interval between 4.5 and
  // 13.5 s. 5 and 0 give 1.5, raised to 2.
  return std::clamp(reklamYuzdesi * 0.3f - permanentAdvertising * 0.15f, 2.0f, 30.0f);
}

void ParkYeriController::start() {
  if (!_carPool) _carPool = engine().find("ArabaPool");
}

GameObject* ParkYeriController::ParkYeriBul() {
  GameObject* best = nullptr;
  float bestD = 0;
  const platform::Vec3 entrance = _girisalani ? _girisalani->position() : platform::Vec3{};
  engine().forEachWithTag("Parkyeri", [&](GameObject* o) {
    const float d = (o->position() - entrance).sqrLength();
    if (!best || d < bestD) {
      best = o;
      bestD = d;
    }
  });
  _allparks = best;
  return best;
}

void ParkYeriController::update() {
  auto& s = game().state();
  // No car comes before the first station is bought.
  if (s.AcilanToplamBolge > 0) timer += time().deltaTime;
  if (timer > insantimercalc + 0.4f && !spawned) {
    _parkyerivarmi = engine().findWithTagFirst("Parkyeri");
    if (_parkyerivarmi) {
      startTask(arrival());
      const float t = AralikUstSiniri(s.ReklamYuzdesi, s.PermanentAdvertising);
      insangelmerandom = t;
      insantimercalc = engine().random().range(t / 3.0f, t);
    } else {
      // A full interval passes after a space frees up.
      timer = 0;
    }
  }
}

platform::Task ParkYeriController::arrival() {
  spawned = true;
  GameObject* space = ParkYeriBul();
  // Reserved before the first wait, so that another arrival started meanwhile cannot pick the same
  // space.
  if (space) space->setTag("Untagged");
  _nextparkyeri = space;
  auto& s = game().state();
  s.SonAktifinsanSayisi = s.parkyerisayisi - s.kullanilanparkyeri;

  co_await platform::wait(0.6f);
  if (space) {
    GameObject* car = _carPool ? _carPool->child(0) : nullptr;
    if (!car) {
      // The pool is sized for every space; should it still run dry the
      // space goes back to free rather than staying reserved for no car.
      space->setTag("Parkyeri");
    } else {
      car->setName("car");
      car->setActive(true);
      if (auto* a = car->getComponent<Arabam>()) {
        a->_parkyeri = space;
        a->gidiyorum = true;
        a->_aksihaldegidileceknokta = _Cikis;
      }
      timer = 0;
      // Out of the pool, so that child 0 is a different car for the next arrival.
      car->setParent(nullptr, true);
      if (_arabaspawnnoktasi) placeWithAgent(*car, _arabaspawnnoktasi->position());
      _car = car;
    }
  }

  co_await platform::wait(0.1f);
  space = nullptr;
  spawned = false;
}

void ParkYeriController::TopluMusteriBaslangic(std::int32_t kacsaat) {
  if (kacsaat < 1) kacsaat = 1;
  // 15 free spaces at the last arrival give 10.5, cut to 10, and 3 periods make that 3 cars.
  const std::int32_t n = static_cast<std::int32_t>(game().state().SonAktifinsanSayisi * 0.7) / kacsaat;
  if (n > 0) startTask(burst(n));
}

platform::Task ParkYeriController::burst(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    // Starts whatever timer and spawned say. The 1.5 s gap outlasts the 0.7 s of waits in one
    // arrival.
    startTask(arrival());
    co_await platform::wait(1.5f);
  }
}

}  // namespace bc
