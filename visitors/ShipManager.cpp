#include "visitors/ShipManager.h"

#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "visitors/BusRoute.h"
#include "visitors/Car.h"
#include "visitors/MaterialPalette.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr const char* kVisitorTemplate = "Spawn/Musteri/insanMod";
constexpr std::size_t kShipHat = 22;
}  // namespace

void ShipManager::start() {
  if (!clownPalette)
    if (GameObject* p = engine().find("palyacomats")) clownPalette = p->getComponent<MaterialPalette>();
}

bool ShipManager::alongside() const {
  // Nobody steps off into the water: without a course the ship is simply there.
  return !route || route->atHold();
}

void ShipManager::callShip() {
  if (!ship || ship->activeSelf() || closing_) return;  // one call at a time
  ship->setActive(true);
  if (route) {
    route->holding = true;
    if (route->animator) {
      route->animator->setEnabled(true);
      route->animator->speed = 1;
      route->animator->play("GemiGeliyor");
    }
    route->restart();
  }
}

void ShipManager::update() {
  if (ship && ship->activeInHierarchy() && !complete && alongside()) lettingOut = true;
  if (!lettingOut || complete) return;
  timer += time().deltaTime;
  if (visitorsLetOut < maxVisitors && timer > kLetOutEvery) {
    letOutOne();
    timer = 0;
  }
  // Tested with >= so that a call for no visitors (or a maximum lowered
  // under the count) still completes instead of keeping the ship for ever.
  if (visitorsLetOut >= maxVisitors) closeCall();
}

void ShipManager::letOutOne() {
  const Vec3 spawn = letOutPoint ? letOutPoint->position() : gameObject().position();
  const Vec3 at{spawn.x, -2.3f, spawn.z};
  GameObject* o = engine().resources().instantiate(engine(), kVisitorTemplate, nullptr);
  if (!o) return;
  auto* v = o->getComponent<Visitor>();
  if (v) v->arriveByBusOrShip(stand, engine().find("insanPool"), true);
  o->setPosition(at);
  if (auto* agent = o->getComponent<platform::NavAgent>()) agent->warp(at);
  o->setName("insan");
  auto* look = o->getComponent<platform::Visual>();
  if (v && v->hatSet)
    if (GameObject* hat = v->hatSet->child(kShipHat)) hat->setActive(true);
  if (look) look->hat = true;
  const std::int32_t costume = engine().random().range(1, 8);
  if (v) v->bodyMaterial = costume;
  if (look && clownPalette) look->color = clownPalette->color(costume);
  timer = 0;
  visitorsLetOut += 1;
  lastVisitorOut = o;
}

void ShipManager::closeCall() {
  if (closing_) return;
  complete = true;  // a closed call lets nobody else off
  startTask(closingSequence());
}

platform::Task ShipManager::closingSequence() {
  closing_ = true;
  if (route) route->holding = false;  // it sails off while the last visitors walk in
  co_await platform::wait(kLeavesAfter);
  lettingOut = false;
  complete = false;
  visitorsLetOut = 0;
  timer = 0;
  if (ship) ship->setActive(false);
  closing_ = false;
}

}  // namespace bc
