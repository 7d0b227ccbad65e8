#pragma once

// The first farm with its bus and ship and no cars: the parking controller
// is taken away so that only the bus and the ship bring visitors and the
// visitor pool holds what they leave in it.
#include "tests/visitors/VisitorFarm.h"
#include "visitors/AgentPlacement.h"
#include "visitors/BusManager.h"
#include "visitors/BusRoute.h"
#include "visitors/Car.h"
#include "visitors/ShipManager.h"

namespace bc::testing {

class BusShipFarm : public VisitorFarm {
 public:
  explicit BusShipFarm(VisitorFarmOptions o = {}) : VisitorFarm(o) {
    game().destroy(game().find("ParkYeriController"));
    run(0.05);
  }

  BusManager& bus() { return *game().findObjectOfType<BusManager>(); }
  ShipManager& ship() { return *game().findObjectOfType<ShipManager>(); }
  BusRoute& busRoute() { return *game().find("Otobus")->getComponent<BusRoute>(); }
  Car& stand() { return *bus().stand; }
  platform::GameObject& pool() { return *game().find("insanPool"); }
  platform::GameObject* busModel() { return game().find("Otobus")->child(0); }

  // A visitor of the bus (or the ship) at the end of its visit, standing at
  // the stand: its next frame it takes a waiting spot there.
  Visitor* leavingAtTheStand(bool byShip, Animal* leading = nullptr) {
    Visitor* v = visitorAt(stand().gameObject().position() + platform::Vec3{0.5f, 0, 0.5f});
    v->arriveByBusOrShip(&stand(), &pool(), byShip);
    if (leading) lead(v, leading);
    v->goToVehicle();
    return v;
  }

  // v leads the animal, as if a station had sold it.
  static void lead(Visitor* v, Animal* a) {
    a->gameObject().setParent(nullptr);
    a->gameObject().setActive(true);
    a->ownerVisitor = v;
    a->buyerFollowPoint = v->animalFollowPoint;
    v->receiveAnimal(a);
  }

  // Visitors on the farm that came by bus (byShip false) or by ship.
  std::vector<Visitor*> arrivals(bool byShip) {
    std::vector<Visitor*> out;
    for (platform::GameObject* o : game().findAllWithName("insan"))
      if (auto* v = o->getComponent<Visitor>(); v && o->activeInHierarchy() && v->cameByBusOrShip() && v->cameByShip() == byShip)
        out.push_back(v);
    return out;
  }
};

}  // namespace bc::testing
