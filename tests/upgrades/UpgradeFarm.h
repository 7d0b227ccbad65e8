#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/StationBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/ZoneOpener.h"
#include "stations/BuyStationCanvas.h"
#include "stations/CentralBuilding.h"
#include "stations/AnimalStation.h"
#include "stations/UpgradeHoldToRepeat.h"
#include "stations/UpgradeStationCanvas.h"
#include "tests/core/TestGame.h"

namespace bc::testing {

struct UpgradeFarmOptions {
  std::int32_t age = 1;
  float ageMultiplier = 1;
  std::int32_t guideDone = 1;
  std::function<void(Game&)> beforeBuild;  // presets the save
};

// The first farm's stations with the upgrade panel, the central building,
// the purchase rows and the zone pieces, in a fresh game.
class UpgradeFarm {
 public:
  using Options = UpgradeFarmOptions;

  UpgradeFarm() : UpgradeFarm(Options{}) {}
  explicit UpgradeFarm(const Options& o) : layout_(FarmLayout::load(BC_SOURCE_ASSET_DIR, 1)) { build(o); }

  void build(const Options& o) {
    GameState& s = t_->state();
    s.currentAge = o.age;
    s.ageMultiplier = o.ageMultiplier;
    s.guideDone = o.guideDone;
    s.language = 1;
    if (o.beforeBuild) o.beforeBuild(t_.game());
    s.openedStationCount = t_->save().exists("AcilanToplamBolge") ? t_->save().loadInt("AcilanToplamBolge") : 0;
    platform::GameObject* root = t_->createObject("Bolum1");
    FarmLayout::buildPoints(t_.game(), layout_, root);
    buildStations(t_.game(), layout_, root);
    buildUpgradePanels(t_.game(), layout_, root);
    registerStationOperations(t_.game());
    registerUpgradeOperations(t_.game());
    frame();
  }
  // Closes the game and builds the farm again from the same save, with the
  // money the save holds.
  void reload(const Options& o = Options{}) {
    t_.relaunch();
    Options again = o;
    auto before = o.beforeBuild;
    again.beforeBuild = [before](Game& g) {
      if (g.save().exists("Para")) g.balances().loadMoney(std::stod(g.save().loadText("Para")));
      if (before) before(g);
    };
    build(again);
  }

  Game& game() { return t_.game(); }
  Game* operator->() { return &t_.game(); }
  GameState& state() { return t_->state(); }
  platform::SaveStore& save() { return t_->save(); }
  void run(double seconds) { t_.run(seconds); }
  void frame() { t_->step(TestGame::kFrame); }
  void money(double amount) { t_->balances().setMoneyStores(amount, 0); }

  AnimalStation& station(int i) {
    return *t_->find("Istasyonlar")->child(static_cast<std::size_t>(i))->getComponent<AnimalStation>();
  }
  platform::GameObject* at(const std::string& path) { return t_->findPath(path); }
  UpgradeStationCanvas& panel() { return *at(UpgradeBuilder::kPanel)->getComponent<UpgradeStationCanvas>(); }
  platform::GameObject* list() { return at(UpgradeBuilder::kList); }
  BuyStationCanvas& row(int j) {
    return *at(std::string(UpgradeBuilder::kList) + "/Satirlar/Satir" + std::to_string(j + 1))
                ->getComponent<BuyStationCanvas>();
  }
  CentralBuilding& centralBuilding() { return *at("Bolum1/MerkezUpgrades")->getComponent<CentralBuilding>(); }
  platform::GameObject* piece(int k) { return at("Bolum1/BolgeStartOpener/BolgeParca" + std::to_string(k)); }

  platform::Button* waitTimeButton() { return panel().ui.waitTimeButton; }
  platform::Button* varietyButton() { return panel().ui.varietyButton; }
  UpgradeHoldToRepeat& hold(platform::Button* b) { return *b->gameObject().getComponent<UpgradeHoldToRepeat>(); }

  // Buys station i through the central building's list, as a player would:
  // tap the building, press the row's buy button, close the list.
  void buy(int i) {
    t_->tapObject(&centralBuilding().gameObject());
    run(0.1);
    row(i).ui.buy->click();
    centralBuilding().closeList();
    run(0.3);
  }
  // Taps a bought station and waits until its panel has loaded.
  UpgradeStationCanvas& openPanel(int i) {
    t_->tapObject(&station(i).gameObject());
    run(0.15);
    return panel();
  }
  void closePanel() {
    at(std::string(UpgradeBuilder::kPanel) + "/Kapat")->getComponent<platform::Button>()->click();
    run(0.3);
  }
  int savedInt(const std::string& key) { return save().exists(key) ? save().loadInt(key) : -1; }

  const nlohmann::json& layout() const { return layout_; }

 private:
  TestGame t_;
  nlohmann::json layout_;
};

}  // namespace bc::testing
