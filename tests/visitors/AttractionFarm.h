#pragma once

// A farm of one age with its layout's points, traffic, desks and the staff
// and side attractions built (no stations), on a fresh save, driven at 60
// frames a second. The camera can be put over an object so a click reaches
// it as a player's would.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/Camera.h"
#include "platform/nav/NavWorld.h"
#include "scenes/AttractionsBuilder.h"
#include "scenes/DeskBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/TrafficTemplates.h"
#include "tests/core/TestGame.h"
#include "tests/support/ScreenClicks.h"
#include "visitors/OpenDestinationTracker.h"
#include "visitors/Visitor.h"

namespace bc::testing {

class AttractionFarm {
 public:
  // `edit` may change the layout before anything is built.
  explicit AttractionFarm(std::int32_t age = 1, const std::function<void(nlohmann::json&)>& edit = {}) {
    Game& g = tg.game();
    auto& s = g.state();
    s.currentAge = age;
    s.ageMultiplier = 1;
    s.cashDeskCount = 1;
    s.guideDone = 1;
    farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, age);
    if (edit) edit(farm);
    g.setNavWorld(std::make_unique<platform::NavWorld>(FarmLayout::navLayout(farm)));
    root = g.createObject("Farm");
    FarmLayout::buildPoints(g, farm, root);
    registerVisitorOperations(g);
    TrafficTemplates::registerAll(g);
    buildDesks(g, farm, root);
    buildAttractions(g, farm, root);
    g.step(TestGame::kFrame);
  }

  Game& game() { return tg.game(); }
  GameState& state() { return tg.game().state(); }
  void run(double seconds) { tg.run(seconds); }
  platform::GameObject* at(const std::string& path) { return game().findPath(path); }
  // Steps until done() or the time runs out; the simulated seconds taken, or -1.
  double runUntil(double limit, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return i / 60.0;
      tg->step(TestGame::kFrame);
    }
    return done() ? limit : -1;
  }
  template <class Guide>
  double runUntilTouring(Guide* guide, double limit) {
    return runUntil(limit, [guide] { return guide->touring; });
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

  void setOpen(std::vector<std::int32_t> codes) {
    auto& sh = game().shared<OpenDestinationSet>();
    sh.codeSet = codes;
    sh.openCodes = std::move(codes);
  }

  // The camera 30 m south of the object and 30 m up, looking at it, as a
  // player who has dragged the farm there.
  void lookAt(const std::string& path) {
    platform::GameObject* cam = at("Farm/Main Camera");
    const platform::Vec3 p = at(path)->position();
    const platform::Vec3 eye{p.x, 30, p.z - 30};
    cam->setPosition(eye);
    cam->setLocalRotation(platform::Quat::lookRotation(p - eye));
  }
  // A player's click on the object, and a frame for the tap to land.
  ::testing::AssertionResult click(const std::string& path) {
    auto r = ScreenClicks::click(game(), path);
    run(0.2);
    return r;
  }

  TestGame tg;
  nlohmann::json farm;
  platform::GameObject* root = nullptr;
};

}  // namespace bc::testing
