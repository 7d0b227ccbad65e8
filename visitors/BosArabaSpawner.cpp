/*
 * Wakes idle cars at random intervals and moves them toward their exit. The spawner draws the next
 * delay and a car index together, and BosAraba switches its own object off on arrival, ready to be
 * woken again.
 */
#include "visitors/BosArabaSpawner.h"

#include <algorithm>

namespace bc {

using platform::Vec3;

void BosArabaSpawner::draw() {
  auto& rnd = engine().random();
  randomizertimer = rnd.range(1, 15);
  randomaraba = rnd.range(1, static_cast<int>(arabalar.size()));
}

void BosArabaSpawner::start() { draw(); }

void BosArabaSpawner::update() {
  timerspawner += time().deltaTime;
  if (timerspawner <= static_cast<float>(randomizertimer)) return;
  timerspawner = 0;
  draw();
  // With fewer than two cars no index passes both tests, so nothing is woken.
  if (randomaraba >= 1 && static_cast<std::size_t>(randomaraba) < arabalar.size())
    if (auto* car = arabalar[static_cast<std::size_t>(randomaraba)]) car->setActive(true);
}

void BosAraba::update() {
  if (!exit) return;
  if (Vec3::distance(gameObject().position(), exit->position()) < 2) {
    gameObject().setActive(false);
    if (spawner) gameObject().setPosition(spawner->position());
  }
  // Each step covers a share of the distance left, so the car slows down as it nears the exit: at
  // 100 units and a 0.02 s frame the share is 0.0016, a move of 0.16 units.
  const float f = std::clamp(time().deltaTime * 0.08f, 0.0f, 1.0f);
  gameObject().setPosition(Vec3::lerp(gameObject().position(), exit->position(), f));
}

}  // namespace bc
