#pragma once

// The first farm's real layout with its cash desks and its veterinary clinic
// built (no stations, no traffic), on a save holding the new-game values,
// driven at 60 frames a second. Visitors and animals are placed by hand.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FirstRunDefaults.h"
#include "core/Game.h"
#include "facilities/VetClinic.h"
#include "facilities/VetClinicPanel.h"
#include "facilities/VetTreatmentFloor.h"
#include "platform/SaveStore.h"
#include "platform/nav/NavWorld.h"
#include "scenes/ClinicBuilder.h"
#include "scenes/DeskBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/TrafficTemplates.h"
#include "stations/Animal.h"
#include "tests/core/TestGame.h"
#include "visitors/OpenDestinationTracker.h"
#include "visitors/Visitor.h"

namespace bc::testing {

class ClinicFarm {
 public:
  struct Options {
    std::int32_t age = 1;
    float ageMultiplier = 1;
    std::function<void(platform::SaveStore&)> presetSave;  // before the clinic loads
  };

  ClinicFarm() : ClinicFarm(Options{}) {}
  explicit ClinicFarm(const Options& o) : layout(FarmLayout::load(BC_SOURCE_ASSET_DIR, 1)) {
    FirstRunDefaults::write(tg->save(), tg->random(), tg->wallClock().nowUtc());
    tg->save().saveText("Para", "0");
    build(o);
  }

  void build(const Options& o) {
    Game& g = tg.game();
    auto& s = g.state();
    s.currentAge = o.age;
    s.ageMultiplier = o.ageMultiplier;
    s.cashDeskCount = 1;
    s.guideDone = 1;
    if (o.presetSave) o.presetSave(g.save());
    if (g.save().exists("Para")) g.balances().loadMoney(std::stod(g.save().loadText("Para")));
    g.setNavWorld(std::make_unique<platform::NavWorld>(FarmLayout::navLayout(layout)));
    root = g.createObject("Bolum1");
    FarmLayout::buildPoints(g, layout, root);
    registerVisitorOperations(g);
    TrafficTemplates::registerAll(g);
    buildDesks(g, layout, root);
    tracker = g.createObject("CheckAvaliableStores", root)->addComponent<OpenDestinationTracker>();
    buildClinic(g, layout, root);
    registerClinicOperations(g);
    g.step(TestGame::kFrame);
  }
  // The player closes the game and opens it again on the same save.
  void reload(const Options& o) {
    tg.relaunch();
    build(o);
  }
  void reload() { reload(Options{}); }

  Game& game() { return tg.game(); }
  GameState& state() { return tg->state(); }
  platform::SaveStore& save() { return tg->save(); }
  void run(double seconds) { tg.run(seconds); }
  void frame() { tg->step(TestGame::kFrame); }
  double runUntil(double limit, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return i / 60.0;
      frame();
    }
    return done() ? limit : -1;
  }

  VetClinic& clinic() { return *game().findObjectOfType<VetClinic>(); }
  VetTreatmentFloor& floor() { return *static_cast<VetTreatmentFloor*>(game().componentsOfType(VetTreatmentFloor::kTypeName, false).at(0)); }
  VetClinicPanel& panel() { return *static_cast<VetClinicPanel*>(game().componentsOfType(VetClinicPanel::kTypeName, false).at(0)); }
  VetClinicShared& shared() { return game().shared<VetClinicShared>(); }
  platform::Vec3 arrival() { return game().find("VetGelinenNokta")->position(); }

  void giveMoney(double amount) {
    game().balances().earnMoney(amount, Income::NotCounted);
    game().balances().saveMoney();
  }
  // Shows the clinic's panel as the office's tap would.
  void openPanel() {
    ASSERT_TRUE(game().panels().open(clinic().panelObject));
    clinic().panelObject->setActive(true);
    frame();
  }

  // A free visitor standing at p, past the start point and counted, heading
  // for the clinic; with an animal following it when asked.
  Visitor* visitorAt(platform::Vec3 p, bool withAnimal = true, double bill = 0) {
    platform::GameObject* o = TrafficTemplates::visitor(game(), nullptr, false);
    o->setPosition(p);
    o->setActive(true);
    auto* v = o->getComponent<Visitor>();
    v->arrange({.passedStartPoint = true, .debt = bill});
    if (withAnimal) {
      Animal* a = animal(p);
      v->arrange({.boughtAnimal = a});
      a->ownerVisitor = v;
    }
    v->goToClinic();
    return v;
  }

  // An animal of the farm's first kind, sold to the visitor. It stays
  // inactive, so its own stroll and throw-in steps keep out of the way.
  Animal* animal(platform::Vec3 at) {
    const std::string kind = layout["animalKinds"][0].get<std::string>();
    platform::GameObject* pool = game().find(kind + "Pool");
    platform::GameObject* o = game().createObject(kind, pool);
    o->setActive(false);
    o->addComponent<platform::NavAgent>();
    auto* a = o->addComponent<Animal>();
    a->kind = kind;
    a->homePool = pool;
    o->setParent(nullptr, false);
    o->setPosition(at);
    a->isSold = true;
    return a;
  }

  TestGame tg;
  nlohmann::json layout;
  OpenDestinationTracker* tracker = nullptr;
  platform::GameObject* root = nullptr;
};

}  // namespace bc::testing
