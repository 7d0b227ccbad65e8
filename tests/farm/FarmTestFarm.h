#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FirstRunDefaults.h"
#include "core/Game.h"
#include "facilities/Barn.h"
#include "facilities/FarmPanel.h"
#include "facilities/WheatPlot.h"
#include "facilities/Farmer.h"
#include "facilities/FieldManager.h"
#include "facilities/FeedCarrier.h"
#include "platform/SaveStore.h"
#include "platform/nav/NavWorld.h"
#include "scenes/FarmBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/StationBuilder.h"
#include "stations/AnimalStation.h"
#include "tests/core/TestGame.h"

namespace bc::testing {

// The first farm's points and walk mesh with the farm area built on a save
// holding the new-game values; the stations too when asked.
class FarmTestFarm {
 public:
  struct Options {
    std::int32_t age = 1;
    std::int32_t guideDone = 1;
    bool stations = false;                   // builds the farm's stations too
    std::function<void(Game&)> beforeBuild;  // presets the save or the state
  };

  FarmTestFarm() : FarmTestFarm(Options{}) {}
  explicit FarmTestFarm(const Options& o) : layout_(FarmLayout::load(BC_SOURCE_ASSET_DIR, 1)) {
    FirstRunDefaults::write(t_->save(), t_->random(), t_->wallClock().nowUtc());
    // Tests hand out the money they need.
    t_->save().saveText("Para", "0");
    build(o);
  }

  void build(const Options& o) {
    GameState& s = t_->state();
    s.currentAge = o.age;
    s.guideDone = o.guideDone;
    s.ageMultiplier = 1;
    if (o.beforeBuild) o.beforeBuild(t_.game());
    // Boot would have loaded the money.
    if (t_->save().exists("Para")) t_->balances().loadMoney(std::stod(t_->save().loadText("Para")));
    t_->setNavWorld(std::make_unique<platform::NavWorld>(FarmLayout::navLayout(layout_)));
    root_ = t_->createObject("Bolum1");
    FarmLayout::buildPoints(t_.game(), layout_, root_);
    if (o.stations) buildStations(t_.game(), layout_, root_);
    buildFarmArea(t_.game(), layout_, root_);
    registerFarmOperations(t_.game());
    frame();
  }
  // Closes the game and builds the farm again from the same save.
  void reload(const Options& o) {
    t_.relaunch();
    build(o);
  }
  void reload() { reload(Options{}); }

  Game& game() { return t_.game(); }
  Game* operator->() { return &t_.game(); }
  GameState& state() { return t_->state(); }
  platform::SaveStore& save() { return t_->save(); }
  void run(double seconds) { t_.run(seconds); }
  void frame() { t_->step(TestGame::kFrame); }

  BarnShared& shared() { return t_->shared<BarnShared>(); }
  Barn& barn() { return *t_->findPath("Bolum1/AlisverisSepeti")->getComponent<Barn>(); }
  FieldManager& manager() { return *t_->findPath("Bolum1/TarlaYoneticisi")->getComponent<FieldManager>(); }
  platform::GameObject& fields() { return *t_->findPath("Bolum1/Tarlalar"); }
  Farmer& farmer(int i) {
    return *t_->findPath("Bolum1/Ciftciler")->child(static_cast<std::size_t>(i))->getComponent<Farmer>();
  }
  FeedCarrier& carrier(int i) {
    return *t_->findPath("Bolum1/Tasiyicilar")->child(static_cast<std::size_t>(i))->getComponent<FeedCarrier>();
  }
  AnimalStation& station(int i) {
    return *t_->findPath("Bolum1/Istasyonlar")->child(static_cast<std::size_t>(i))->getComponent<AnimalStation>();
  }
  platform::GameObject& panelObject() { return *t_->findPath("TarlaCanvas/FarmPanel"); }
  FarmPanel& panel() { return *panelObject().getComponent<FarmPanel>(); }
  // Shows the panel as a tap on the fields would, and lets it start.
  FarmPanel& openPanel() {
    panelObject().setActive(true);
    frame();
    return panel();
  }
  int activeChildren(const std::string& path) {
    int n = 0;
    for (auto* c : t_->findPath(path)->children()) n += c->activeSelf() ? 1 : 0;
    return n;
  }
  // Money arrives, and a frame passes so the panel's buttons see it.
  void giveMoney(double amount) {
    t_->balances().earnMoney(amount, Income::NotCounted);
    frame();
  }

  const nlohmann::json& layout() const { return layout_; }
  TestGame& testGame() { return t_; }

 private:
  TestGame t_;
  nlohmann::json layout_;
  platform::GameObject* root_ = nullptr;
};

}  // namespace bc::testing
