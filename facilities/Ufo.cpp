/*
 * Runs a two-stop flight as a set of flags that update() advances frame by frame. Taps fill
 * target1 and target2, a timer starts the flight, and each arrival leads to pickUp(). The two
 * timed tasks close the steps: liftSequence() pays and raises a done flag, which update() turns
 * into the next leg, and homeSequence() clears the targets so that new stations can register.
 */
#include "facilities/Ufo.h"

#include <algorithm>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "stations/Animal.h"
#include "stations/AnimalStation.h"
#include "stations/StationZone.h"
#include "ui/InfoLineStack.h"

namespace bc {

void Ufo::awake() {
  tapped_ = game().events().subscribe<StationTapped>([this](const StationTapped& e) {
    for (platform::Component* c : game().componentsOfType(AnimalStation::kTypeName, false)) {
      auto* st = static_cast<AnimalStation*>(c);
      if (st->stationNumber == e.stationNumber) registerStation(*st);
    }
  });
}

void Ufo::start() {
  target1 = nullptr;
  target2 = nullptr;
  homePosition = gameObject().position();
  if (body) body->setActive(false);
}

void Ufo::registerStation(AnimalStation& st) {
  const StationZone* zone = st.zone();
  if (st.youngAnimalCount < kAnimalsToRegister || (zone && zone->waitingCount > kMostWaiting)) return;
  if (!target1) target1 = &st;
  // Compared with target1 so that two taps on one station do not fill both places.
  if (!target2 && target1.get() != &st) target2 = &st;
}

void Ufo::setBeam(bool on) {
  if (beam) beam->setBool("cekiyor", on);
}

bool Ufo::flyTowards(AnimalStation* st, float dt) {
  if (!st) return true;  // a station gone with its farm: nothing to fly to
  const platform::Vec3 p = st->gameObject().position();
  const platform::Vec3 goal{p.x, kHoverHeight, p.z};
  const platform::Vec3 at = gameObject().position();
  // Covers a share of the remaining way, 20% for a 0.5 s frame, so it slows as it nears and needs
  // kArrivalDistance to count as there. The clamp stops a long frame from overshooting.
  gameObject().setPosition(at + (goal - at) * std::clamp(0.4f * dt, 0.0f, 1.0f));
  return platform::Vec3::distance(gameObject().position(), goal) < kArrivalDistance;
}

void Ufo::update() {
  const float dt = time().deltaTime;
  timerGo += dt;
  if (timerGo > kWaitSeconds) {
    if (target1 && target2 && !busy()) {
      if (body) body->setActive(true);
      flyingTo1 = true;
    }
    // Reset even when no visit starts, so a pair completed just after this check waits for the
    // next one, about 120 s later.
    timerGo = 0;
  }
  if (flyingTo1 && flyTowards(target1.get(), dt) && !arrived1) {
    flyingTo1 = false;
    arrived1 = true;
    setBeam(true);
  }
  if (flyingTo2 && flyTowards(target2.get(), dt) && !arrived2) {
    flyingTo2 = false;
    arrived2 = true;
    setBeam(true);
  }
  if (flyingHome) {
    setBeam(false);
    const platform::Vec3 at = gameObject().position();
    // At this rate about 40% of the way is covered in the 5 s that homeSequence() waits; it then
    // hides the body and sets the exact position.
    gameObject().setPosition(at + (homePosition - at) * std::clamp(0.1f * dt, 0.0f, 1.0f));
  }

  if (arrived1 && !lifted) {
    pickUp(target1.get(), 0, 10);
    arrived1 = false;
  }
  if (arrived2 && !lifted) {
    pickUp(target2.get(), 1, 5);
    arrived2 = false;
  }
  if (Animal* a = lifted.get(); a && liftPoint) {
    const platform::Vec3 at = a->gameObject().position();
    a->gameObject().setPosition(at + (liftPoint->position() - at) * std::clamp(0.3f * dt, 0.0f, 1.0f));
  }
  // Each "done" is acted on once and cleared, so the next visit finds the
  // flags down and runs its whole round again.
  if (done[0]) {
    done[0] = false;
    flyingTo2 = true;
    timerGo = 0;
  }
  if (done[1]) {
    done[1] = false;
    flyingTo1 = flyingTo2 = false;
    timerGo = 0;
    flyingHome = true;
    startTask(homeSequence());
  }
}

void Ufo::pickUp(AnimalStation* st, int which, double factor) {
  platform::GameObject* pen = st ? st->saleContainer : nullptr;
  // Animals may have left since the tap. With fewer than three, or an empty pen, done goes up at
  // once and the round moves on unpaid.
  if (!st || !pen || st->youngAnimalCount < kAnimalsToTake || pen->childCount() == 0) {
    done[static_cast<std::size_t>(which)] = true;
    setBeam(false);
    return;
  }
  platform::GameObject* animal = pen->child(pen->childCount() - 1);
  animal->setParent(nullptr, true);
  if (auto* ai = animal->getComponent<Animal>()) {
    if (ai->nav) ai->nav->setEnabled(false);
    // Carried, not strolling: its own steps would walk it out of the beam.
    ai->setEnabled(false);
    lifted = ai;
  }
  st->youngAnimalCount = std::max(0, st->youngAnimalCount - 1);
  // Fixed at pick-up: with 200 per service the first station pays 2000 and the second 1000.
  payment = factor * st->earningsPerService();
  startTask(liftSequence(which));
}

platform::Task Ufo::liftSequence(int which) {
  co_await platform::wait(5.1f);
  if (Animal* a = lifted.get()) a->returnToPool();
  lifted = nullptr;
  done[static_cast<std::size_t>(which)] = true;
  setBeam(false);
  Game& g = game();
  const double amount = payment;
  Checkout(g).grant(amount, Income::Counted);
  InfoLineStack::showInfo(g, InfoLineStack::earnedLine(g, amount), 1);
  payment = 0;
  ++visitsMade;
}

platform::Task Ufo::homeSequence() {
  co_await platform::wait(5.0f);
  target1 = nullptr;
  target2 = nullptr;
  if (body) body->setActive(false);
  timerGo = 0;
  flyingHome = false;
  gameObject().setPosition(homePosition);
  payment = 0;
}

}  // namespace bc
