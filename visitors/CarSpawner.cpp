/*
 * Creates passing cars at random intervals and moves each in a straight line to its end. The
 * spawner draws model, direction and next interval, then hands the end point to the car's
 * CarCevresel, which moves the car and destroys it without further help.
 */
#include "visitors/CarSpawner.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

void CarSpawner::start() {
  // Replaced at every spawn; drawn here so the fields are never stale.
  secilenaraba = engine().random().range(1, 6);
  gelisgidis = engine().random().range(1, 3);
}

void CarSpawner::update() {
  spawntimer += time().deltaTime;
  if (spawntimer <= maxtimer) return;
  auto& rnd = engine().random();
  // The upper bound is excluded: draws of 1 to 5 become indexes 0 to 4 below.
  secilenaraba = rnd.range(1, 6);
  gelisgidis = rnd.range(1, 3);
  maxtimer = rnd.range(2.0f, 10.0f);
  // Reset before the car is made, so a failed creation waits a full interval instead of trying
  // again every frame.
  spawntimer = 0;
  GameObject* car = engine().resources().instantiate(engine(), _Car[static_cast<std::size_t>(secilenaraba - 1)], &gameObject());
  if (!car) return;
  car->setLocalScale({1, 1, 1});
  auto* mover = car->getComponent<CarCevresel>();
  if (!mover) mover = car->addComponent<CarCevresel>();
  if (gelisgidis == 1) {
    mover->_cikis = _cikis1;
    car->setRotation(platform::Quat::euler(0, 180, 0));
    if (_gelis1) car->setPosition(_gelis1->position());
  } else {
    mover->_cikis = _cikis2;
    car->setRotation(platform::Quat::euler(0, 0, 0));
    if (_gelis2) car->setPosition(_gelis2->position());
  }
  carkac += 1;
}

void CarCevresel::update() {
  if (!_cikis) return;
  const Vec3 end = _cikis->position();
  gameObject().setPosition(Vec3::moveTowards(gameObject().position(), end, 10.0f * time().deltaTime));
  if (Vec3::distance(gameObject().position(), end) < 5) engine().destroy(&gameObject());
}

}  // namespace bc
