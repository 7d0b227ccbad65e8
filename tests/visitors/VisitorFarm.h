#pragma once

// The first farm's real layout with its traffic and cash desks built (no
// stations), on a fresh save, driven at 60 frames a second.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/nav/NavWorld.h"
#include "scenes/DeskBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/TrafficTemplates.h"
#include "stations/Animal.h"
#include "tests/core/TestGame.h"
#include "visitors/OpenDestinationTracker.h"
#include "visitors/Visitor.h"

namespace bc::testing {

struct VisitorFarmOptions {
  std::int32_t age = 1;
  std::int32_t opened = 0;     // openedStationCount
  std::int32_t spaces = 5;     // ownedParkingSpaces
  std::int32_t desks = 1;      // cashDeskCount
  float advertising = 100;     // advertisingLevel
  bool traffic = true;
  bool desksBuilt = true;
};

class VisitorFarm {
 public:
  explicit VisitorFarm(VisitorFarmOptions o = {}) {
    Game& g = tg.game();
    auto& s = g.state();
    s.currentAge = o.age;
    s.ageMultiplier = 1;
    s.openedStationCount = o.opened;
    s.ownedParkingSpaces = o.spaces;
    s.cashDeskCount = o.desks;
    s.advertisingLevel = o.advertising;
    s.guideDone = 1;
    farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, 1);
    g.setNavWorld(std::make_unique<platform::NavWorld>(FarmLayout::navLayout(farm)));
    root = g.createObject("Bolum1");
    FarmLayout::buildPoints(g, farm, root);
    registerVisitorOperations(g);
    if (o.traffic) buildTraffic(g, farm, root);
    else TrafficTemplates::registerAll(g);
    if (o.desksBuilt) buildDesks(g, farm, root);
    g.step(TestGame::kFrame);  // starts run
  }

  Game& game() { return tg.game(); }
  GameState& state() { return tg.game().state(); }
  void run(double seconds) { tg.run(seconds); }
  // Steps until done() or the time runs out; the simulated seconds taken, or -1.
  double runUntil(double limit, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return i / 60.0;
      tg->step(TestGame::kFrame);
    }
    return done() ? limit : -1;
  }

  // A free visitor standing at p, past the start point and counted.
  Visitor* visitorAt(platform::Vec3 p) {
    platform::GameObject* o = TrafficTemplates::visitor(game(), nullptr, false);
    o->setPosition(p);
    o->setActive(true);
    auto* v = o->getComponent<Visitor>();
    v->arrange({.passedStartPoint = true});
    return v;
  }

  // An animal of the farm's first kind, as a zone would have sold it.
  Animal* animal() {
    const std::string kind = farm["animalKinds"][0].get<std::string>();
    platform::GameObject* pool = game().find(kind + "Pool");
    platform::GameObject* o = game().createObject(kind, pool);
    o->setActive(false);
    o->addComponent<platform::NavAgent>();
    auto* a = o->addComponent<Animal>();
    a->kind = kind;
    a->homePool = pool;
    return a;
  }

  void setOpen(std::vector<std::int32_t> codes) {
    auto& sh = game().shared<OpenDestinationSet>();
    sh.codeSet = codes;
    sh.openCodes = std::move(codes);
  }

  TestGame tg;
  nlohmann::json farm;
  platform::GameObject* root = nullptr;
};

}  // namespace bc::testing
