#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/NavAgent.h"
#include "platform/SaveStore.h"
#include "platform/nav/NavWorld.h"
#include "scenes/FarmLayout.h"
#include "scenes/StationBuilder.h"
#include "stations/StationZone.h"
#include "stations/Animal.h"
#include "stations/AnimalStation.h"
#include "stations/AnimalBirths.h"
#include "tests/core/TestGame.h"
#include "visitors/Visitor.h"

namespace bc::testing {

// The first farm's layout built into a fresh game, with the named points and
// empty pools the farm scene makes and then the stations. No walk mesh: the
// tests place visitors and workers themselves.
class StationFarm {
 public:
  struct Options {
    std::int32_t age = 1;
    float ageMultiplier = 1;
    std::int32_t guideDone = 1;
    float permanentEarningsBonus = 0;
    std::function<void(Game&)> beforeBuild;  // presets the save
    bool mesh = false;                       // the farm's walk mesh and crowd
  };

  StationFarm() : StationFarm(Options{}) {}
  explicit StationFarm(const Options& o) : layout_(FarmLayout::load(BC_SOURCE_ASSET_DIR, 1)) { build(o); }

  void build(const Options& o) {
    GameState& s = t_->state();
    s.currentAge = o.age;
    s.ageMultiplier = o.ageMultiplier;
    s.guideDone = o.guideDone;
    s.permanentEarnings = o.permanentEarningsBonus;
    if (o.beforeBuild) o.beforeBuild(t_.game());
    if (o.mesh) t_->setNavWorld(std::make_unique<platform::NavWorld>(FarmLayout::navLayout(layout_)));
    root_ = t_->createObject("Bolum1");
    FarmLayout::buildPoints(t_.game(), layout_, root_);
    buildStations(t_.game(), layout_, root_);
    // The farm scene gives every station the one upgrade panel; here an empty
    // stand-in, so that a tap on a station has a panel to open.
    platform::GameObject* panel = t_->createObject("UpgradeStationCanvas", root_);
    panel->setActive(false);
    for (std::size_t i = 0; i < t_->find("Istasyonlar")->childCount(); ++i)
      t_->find("Istasyonlar")->child(i)->getComponent<AnimalStation>()->upgradePanel = panel;
    t_->step(TestGame::kFrame);
  }
  // Closes the game and builds the farm again from the same save.
  void reload(const Options& o) {
    t_.relaunch();
    build(o);
  }

  Game& game() { return t_.game(); }
  Game* operator->() { return &t_.game(); }
  GameState& state() { return t_->state(); }
  void run(double seconds) { t_.run(seconds); }
  void frame() { t_->step(TestGame::kFrame); }

  AnimalStation& station(int i) {
    return *t_->find("Istasyonlar")->child(static_cast<std::size_t>(i))->getComponent<AnimalStation>();
  }
  StationZone& zone(int i) { return *station(i).zone(); }
  AnimalBirths& births(int i) { return *station(i).gameObject().getComponent<AnimalBirths>(); }

  // Opens station i as a purchase would, with `workers` hired in all.
  AnimalStation& open(int i, int workers = 1) {
    AnimalStation& st = station(i);
    st.OpenStation();
    for (int k = 1; k < workers; ++k) st.addWorker();
    return st;
  }
  // Puts n young animals into the sale container, as births would.
  void stock(AnimalStation& st, int n) {
    for (int k = 0; k < n; ++k)
      if (st.takeAnimalFromPool(st.gameObject().position())) st.youngAnimalCount += 1;
  }

  // A visitor object shaped like the visitor template: agent, body with its
  // animator, six expression signs and a follow point. Its own behaviour is
  // switched off so only the zone moves its fields.
  Visitor& visitor(platform::Vec3 at) {
    platform::GameObject* o = t_->createObject("Musteri" + std::to_string(++visitors_), root_);
    o->setActive(false);
    o->setPosition(at);
    auto* nav = o->addComponent<platform::NavAgent>();
    nav->setSpeed(3.5f);
    platform::GameObject* body = t_->createObject("Vucut", o);
    t_->createObject("Rig", body)->addComponent<platform::Animator>();
    platform::GameObject* signs = t_->createObject("Ifadeler", o);
    for (int k = 0; k < 6; ++k) t_->createObject("Ifade" + std::to_string(k), signs)->setActive(false);
    platform::GameObject* follow = t_->createObject("HayvanTakip", o);
    auto* v = o->addComponent<Visitor>();
    v->expressionSigns = signs;
    v->animalFollowPoint = follow;
    v->carryHand = follow;
    v->setEnabled(false);
    o->setActive(true);
    return *v;
  }
  // A visitor that wants to queue at station i's zone, standing beside worker k.
  Visitor& queuer(int i, int k = 1, float offset = 0.5f) {
    StationZone& z = zone(i);
    Visitor& v = visitor(z.workerHomes[static_cast<std::size_t>(k - 1)] + platform::Vec3{offset, 0, 0});
    v.arrange({.targetStationNumber = z.zoneNumber, .wantsToQueue = true});
    return v;
  }
  static bool signShown(const Visitor& v, int i) {
    const platform::GameObject* s = v.expressionSigns->child(static_cast<std::size_t>(i));
    return s && s->activeSelf();
  }

  const nlohmann::json& layout() const { return layout_; }

 private:
  TestGame t_;
  nlohmann::json layout_;
  platform::GameObject* root_ = nullptr;
  int visitors_ = 0;
};

}  // namespace bc::testing
