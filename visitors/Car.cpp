/*
 * Runs a car's visit as a chain of timed tasks and distance checks made each frame. Enabling
 * starts activated, which resets the trip; update notices the arrival and starts parking, which
 * starts letOut. onVisitorBack counts the returns until leaving sends the car to the exit, where
 * update switches it off and puts it into the pool. The next enabling begins the cycle again. For
 * a bus stand the driving steps are skipped and only the returns are handled.
 */
#include "visitors/Car.h"

#include "platform/Visual.h"
#include "stations/Animal.h"
#include "visitors/MaterialPalette.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr const char* kVisitorTemplate = "Spawn/Musteri/insanMod";
}

void Car::awake() {
  randomMaterial = engine().random().range(1, 17);
  if (isBusStand) return;
  if (!visitorPool) visitorPool = engine().find("insanPool");
  if (!carPool) carPool = engine().find("ArabaPool");
  if (GameObject* p = engine().find("insanMatPool")) visitorPalette = p->getComponent<MaterialPalette>();
  if (GameObject* p = engine().find("ArabaMatPool")) carPalette = p->getComponent<MaterialPalette>();
  carMaterial = randomMaterial;
  if (auto* v = gameObject().getComponent<platform::Visual>(); v && carPalette) v->color = carPalette->color(carMaterial);
  GameObject* model = gameObject().child(0);
  if (model) {
    animator = model->getComponent<platform::Animator>();
    model->setLocalPosition({0, -0.78f, 0});
  }
  // The upper bound is excluded, so this draws 1 or 2.
  passengerCount = engine().random().range(1, 3);
  letOutPoint = gameObject().child(1);
  carAgent = gameObject().getComponent<platform::NavAgent>();
  if (carAgent) {
    carAgent->setSpeed(14);
    if (parkingSpace) carAgent->setDestination(parkingSpace->position());
  }
}

void Car::onEnable() {
  if (!isBusStand) startTask(activated());
}

// Clears what the last trip left behind. If reachedSpace stayed true, update would never start
// parking again for a car reused from the pool.
platform::Task Car::activated() {
  co_await platform::wait(0.4f);
  if (parkingSpace && carAgent) carAgent->setDestination(parkingSpace->position());
  passengersLetOut = 0;
  passengersBack = 0;
  drivingToSpace = true;
  drivingOff = false;
  reachedSpace = false;
  startTask(pathRequest());
}

// Used for both the way in and the way out. The agent is checked after the wait because parking
// may have disabled it during that second.
platform::Task Car::pathRequest() {
  co_await platform::wait(1.0f);
  if (carAgent && carAgent->isActiveAndEnabled()) carAgent->planNow();
}

void Car::update() {
  if (isBusStand) return;
  const Vec3 me = gameObject().position();
  if (drivingToSpace && !reachedSpace && parkingSpace && Vec3::distance(me, parkingSpace->position()) < 3) {
    // Set before the task starts, so parking runs once although the car stays within 3 units of
    // its space for many frames.
    reachedSpace = true;
    startTask(parking());
  }
  if (drivingOff && exitPoint &&
      Vec3::distance(me, exitPoint->position()) < 2) {
    for (std::size_t c = 0; c < 3; ++c) {
      GameObject* crate = animalCrates ? animalCrates->child(c) : nullptr;
      if (!crate || crate->childCount() == 0) continue;
      // One animal per crate is enough here, since onVisitorBack uses a new crate for each return.
      if (auto* animal = crate->child(0)->getComponent<Animal>()) animal->returnToPool();
    }
    gameObject().setActive(false);
    if (carPool) {
      gameObject().setParent(carPool, false);
      gameObject().setLocalPosition({0, 0, 0});
    }
  }
}

void Car::fixedUpdate() {
  if (isBusStand || !drivingOff || !carAgent || !animator || !animator->enabled() || !exitPoint) return;
  const Vec3 v = carAgent->velocity();
  // A leaving car that has stopped is sent on again until it moves.
  if (v.sqrLength() < 0.2f) {
    carAgent->setDestination(exitPoint->position());
    drivingToSpace = false;
  }
  if (v == Vec3{} && carAgent->pathPending()) carAgent->setDestination(exitPoint->position());
}

// Raises the count of occupied spaces that leaving lowers again; the two must stay paired. The
// agent and animator are switched off while the car stands, and leaving switches both on.
platform::Task Car::parking() {
  game().state().occupiedParkingSpaces += 1;
  co_await platform::wait(0.4f);
  startTask(letOut());
  if (animator) animator->setEnabled(false);
  if (carAgent) {
    carAgent->setMayMove(false);
    carAgent->setAutoReplan(false, carAgent->replanInterval());
    carAgent->setEnabled(false);
  }
}

platform::Task Car::letOut() {
  for (std::int32_t i = 0; i < passengerCount; ++i) {
    // There is no wait before the first visitor, so a car with two needs 0.8 s in all.
    if (i > 0) co_await platform::wait(0.8f);
    letOutOne();
  }
}

// Reuses the first pooled visitor while the pool holds more than 3, and otherwise makes a new one.
// Both ways take x and z from the let-out point but force the height to -2.3.
void Car::letOutOne() {
  const Vec3 spawn = letOutPoint ? letOutPoint->position() : gameObject().position();
  const Vec3 at{spawn.x, -2.3f, spawn.z};
  auto& rnd = engine().random();
  if (visitorPool && visitorPool->childCount() > 3) {
    GameObject* o = visitorPool->child(0);
    auto* v = o->getComponent<Visitor>();
    if (v) v->arriveByCar(this, visitorPool);
    o->setPosition(at);
    if (v && v->hatSet)
      if (GameObject* hat = v->hatSet->child(22)) hat->setActive(false);
    o->setName("insan");
    const std::int32_t m = rnd.range(1, 25);
    if (v) v->bodyMaterial = m;
    if (auto* vis = o->getComponent<platform::Visual>(); vis && visitorPalette) vis->color = visitorPalette->color(m);
    o->setActive(true);
    // Detaching the visitor lowers the pool's child count, which the next call tests.
    o->setParent(nullptr, true);
    lastVisitorOut = o;
  } else {
    GameObject* o = engine().resources().instantiate(engine(), kVisitorTemplate, nullptr);
    // Returning here leaves passengersLetOut as it was, so the car does not wait for a visitor
    // that was not made.
    if (!o) return;
    o->setPosition(spawn);
    auto* v = o->getComponent<Visitor>();
    if (v) v->arriveByCar(this, visitorPool);
    o->setPosition(at);
    if (auto* agent = o->getComponent<platform::NavAgent>()) agent->warp(at);
    o->setName("insan");
    const std::int32_t m = rnd.range(1, 26);
    if (v) v->bodyMaterial = m;
    if (auto* vis = o->getComponent<platform::Visual>(); vis && visitorPalette) vis->color = visitorPalette->color(m);
    lastVisitorOut = o;
  }
  passengersLetOut += 1;
}

void Car::onVisitorBack(Animal* animal) {
  if (animal) {
    // The count before its increase is the crate index: the first visitor back uses crate 0, the
    // second crate 1. One who returns without an animal leaves that crate empty.
    GameObject* crate = animalCrates ? animalCrates->child(static_cast<std::size_t>(passengersBack)) : nullptr;
    if (animal->nav) animal->nav->setEnabled(false);
    if (crate) {
      animal->gameObject().setParent(crate, false);
      animal->gameObject().setLocalPosition({0, 0, 0});
      animal->gameObject().setLocalRotation({});
    }
    animal->putInCar();
    animal->setEnabled(false);
  }
  passengersBack += 1;
  // With two visitors let out, the first return makes the count 1 and the car waits; the second
  // makes it 2 and the car leaves. A bus stand counts as well but does not drive off.
  if (passengersBack >= passengersLetOut && !isBusStand) {
    drivingToSpace = false;
    drivingOff = true;
    startTask(leaving());
  }
}

// Undoes what parking switched off before a destination is set. The space gets its tag back at
// once, while the occupied count falls only after the two short waits.
platform::Task Car::leaving() {
  if (carAgent) {
    carAgent->setEnabled(true);
    carAgent->setMayMove(true);
    carAgent->setAutoReplan(true, 2);
  }
  if (animator) animator->setEnabled(true);
  if (parkingSpace) parkingSpace->setTag("Parkyeri");
  co_await platform::wait(0.1f);
  if (carAgent && exitPoint) carAgent->setDestination(exitPoint->position());
  co_await platform::wait(0.1f);
  startTask(pathRequest());
  game().state().occupiedParkingSpaces -= 1;
}

}  // namespace bc
