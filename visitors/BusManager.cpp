#include "visitors/BusManager.h"

#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "visitors/Car.h"
#include "visitors/MaterialPalette.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr const char* kVisitorTemplate = "Spawn/Musteri/insanMod";
// Like the cars, the bus takes visitors from the pool only while it holds
// more than this; below it new visitors are made, so a bus never empties it.
constexpr std::size_t kPoolReserve = 3;
}  // namespace

void BusManager::start() {
  if (!visitorPool) visitorPool = engine().find("insanPool");
  if (!visitorPalette)
    if (GameObject* p = engine().find("insanMatPool")) visitorPalette = p->getComponent<MaterialPalette>();
  if (busAnimator) busAnimator->setEnabled(false);
  showBus(false);
}

void BusManager::showBus(bool shown) {
  if (!busAnimator) return;
  if (GameObject* model = busAnimator->gameObject().child(0)) model->setActive(shown);
}

void BusManager::update() {
  timer += time().deltaTime;
  if (timer >= runInterval && busAnimator && !busAnimator->enabled() && game().state().openedStationCount > 0)
    startRun();
  if (!running()) return;
  if (!stoppedToUnload) timeOnRoute += time().deltaTime;
  if (timeOnRoute > kStopsAt && !unloadStarted) {
    unloadStarted = true;
    startLettingOut();
    collectWaiting();
  } else if (timeOnRoute > kGoneAt && unloadStarted) {
    endRun();
  }
}

void BusManager::startRun() {
  stoppedToUnload = false;
  busAnimator->setBool("bos", false);
  busAnimator->setEnabled(true);
  busAnimator->speed = 1;
  busAnimator->play("OtobusAnimationGo");
  timer = 0;
  // The first bus of a session brings a bigger group.
  passengerCount = runsStarted == 0 ? engine().random().range(5, 11) : engine().random().range(2, 8);
  unloadStarted = false;
  runsStarted += 1;
  showBus(true);
}

void BusManager::endRun() {
  timer = 0;
  showBus(false);
  busAnimator->setEnabled(false);
  unloadStarted = false;
  timeOnRoute = 0;
}

void BusManager::startLettingOut() {
  // Stopped before the first visitor steps off, so a group of one still
  // sets the bus going again with its last visitor.
  stoppedToUnload = true;
  if (busAnimator) busAnimator->speed = 0;
  startTask(lettingOut());
}

platform::Task BusManager::lettingOut() {
  for (std::int32_t i = 0; i < passengerCount; ++i) {
    if (i > 0) co_await platform::wait(0.8f);
    letOutOne();
  }
  stoppedToUnload = false;
  if (busAnimator) busAnimator->speed = 1;
}

void BusManager::letOutOne() {
  const Vec3 spawn = letOutPoint ? letOutPoint->position() : gameObject().position();
  const Vec3 at{spawn.x, -2.3f, spawn.z};
  auto& rnd = engine().random();
  GameObject* o = nullptr;
  std::int32_t m = 0;
  if (visitorPool && visitorPool->childCount() > kPoolReserve) {
    m = rnd.range(1, 25);
    o = visitorPool->child(0);
    if (auto* v = o->getComponent<Visitor>()) v->arriveByBusOrShip(stand, visitorPool, false);
    o->setPosition(at);
    o->setName("insan");
    o->setActive(true);
    o->setParent(nullptr, true);
  } else {
    o = engine().resources().instantiate(engine(), kVisitorTemplate, nullptr);
    if (!o) return;
    m = rnd.range(1, 26);
    if (auto* v = o->getComponent<Visitor>()) v->arriveByBusOrShip(stand, visitorPool, false);
    o->setPosition(at);
    if (auto* agent = o->getComponent<platform::NavAgent>()) agent->warp(at);
    o->setName("insan");
  }
  if (auto* v = o->getComponent<Visitor>()) v->bodyMaterial = m;
  if (auto* vis = o->getComponent<platform::Visual>(); vis && visitorPalette) vis->color = visitorPalette->color(m);
  lastVisitorOut = o;
}

void BusManager::collectWaiting() {
  collected.clear();
  for (GameObject* o : engine().findWithTag("OtobusBekliyorum")) {
    auto* v = o->getComponent<Visitor>();
    if (!v) continue;
    collected.emplace_back(o);
    v->boardBus();
    if (v->cameByShip()) {
      // The ship's crowd came for one day out: it leaves with the bus for good.
      engine().destroy(o);
      continue;
    }
    if (visitorPool) {
      o->setParent(visitorPool, false);
      o->setLocalPosition({0, 0, 0});
    }
    o->setActive(false);
  }
}

}  // namespace bc
