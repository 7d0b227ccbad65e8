/*
 * Runs a station's births as three independent timers advanced once per frame. A free slot opens
 * when stock and workers allow it, fills its bar while its timer runs, and on completion asks the
 * station for a pooled animal and becomes free again. Slots are numbered from 1 in the methods but
 * from 0 in the arrays. While the station starves, update returns early, so running timers hold
 * their value and resume later.
 */
#include "stations/AnimalBirths.h"

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "stations/AnimalStation.h"

namespace bc {

// Any k other than 1 or 2 lands on slot 3, so callers must stay within 1..3.
bool& AnimalBirths::slotRunning(int k) { return k == 1 ? slot1Running : k == 2 ? slot2Running : slot3Running; }

float& AnimalBirths::timerOf(int k) { return k == 1 ? slot1Timer : k == 2 ? slot2Timer : slot3Timer; }

void AnimalBirths::findMotherAnimator() {
  motherAnimator = nullptr;
  if (!motherArea) return;
  platform::GameObject* o = motherArea->child(0);
  // The animator sits three first-children below the mother area; a missing level leaves it null.
  o = o ? o->child(0) : nullptr;
  o = o ? o->child(0) : nullptr;
  if (o && !o->destroyed()) motherAnimator = o->getComponent<platform::Animator>();
}

void AnimalBirths::start() {
  station = gameObject().getComponent<AnimalStation>();
  for (int k = 1; k <= 3; ++k) {
    slotRunning(k) = false;
    timerOf(k) = 0;
  }
  for (std::size_t i = 0; i < eggSlots.size(); ++i) {
    platform::GameObject* egg = eggSlots[i];
    if (!egg) continue;
    platform::GameObject* inner = egg->child(0);
    platform::GameObject* bar = inner ? inner->child(0) : nullptr;
    bars[i] = bar ? bar->getComponent<platform::Slider>() : nullptr;
    egg->setActive(false);
  }
  // Without a mother area from the scene, the fourth child of the first egg's parent is used.
  if (!motherArea && eggSlots[0] && eggSlots[0]->parent()) motherArea = eggSlots[0]->parent()->child(3);
  findMotherAnimator();
}

void AnimalBirths::update() {
  if (!station || station->isStarving) return;
  for (int k = 1; k <= 3; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (!slotRunning(k)) {
      // Slot k allows for k - 1 other births ahead of it. With 8 animals and a cap of 10, slots 1
      // and 2 may open (8 and 9), but slot 3 compares 10 < 10 and waits.
      if (station->youngAnimalCount + (k - 1) < station->youngAnimalCap && station->workerCount >= k) {
        slotRunning(k) = true;
        if (eggSlots[i]) eggSlots[i]->setActive(true);
        if (bars[i]) {
          bars[i]->minValue = 0;
          bars[i]->maxValue = station->currentBirthSeconds();
          bars[i]->setValue(0);
        }
      }
      // A slot opened in this frame starts counting in the next one.
      continue;
    }
    float& t = timerOf(k);
    t += time().deltaTime;
    // The limit is read every frame so a speed boost shortens a running birth.
    const float limit = station->currentBirthSeconds();
    if (bars[i]) {
      bars[i]->maxValue = limit;
      bars[i]->setValue(t);
    }
    if (t > limit) finish(k);
  }
  // With no animator held, the lookup repeats every frame until a mother is found.
  if (motherArea && !motherAnimator) findMotherAnimator();
}

void AnimalBirths::finish(int k) {
  const std::size_t i = static_cast<std::size_t>(k - 1);
  // Each birth starts its own motion, so when two finish within half a second the earlier task
  // already sets the animation back to 0.
  if (motherAnimator) startTask(motherMotion());
  const platform::Vec3 at = eggSlots[i] ? eggSlots[i]->position() : gameObject().position();
  // An empty pool gives nothing, and nothing is counted, so the stock always
  // matches the animals really in the sale container.
  if (station->takeAnimalFromPool(at)) station->youngAnimalCount += 1;
  // The slot is freed even when the pool gave nothing, so the next attempt takes a full birth time
  // again.
  slotRunning(k) = false;
  timerOf(k) = 0;
  if (eggSlots[i]) eggSlots[i]->setActive(false);
}

platform::Task AnimalBirths::motherMotion() {
  if (motherAnimator) motherAnimator->setInteger("animation", 7);
  co_await platform::wait(0.5f);
  // The mother may have been replaced while waiting.
  if (motherAnimator) motherAnimator->setInteger("animation", 0);
}

}  // namespace bc
