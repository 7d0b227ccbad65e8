#pragma once

// The first farm's stations and its monument (its buy box, unlock timer and
// panel) in a fresh game on the new-game save, with money set by hand.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FirstRunDefaults.h"
#include "core/Game.h"
#include "platform/SaveStore.h"
#include "scenes/FarmLayout.h"
#include "scenes/MonumentBuilder.h"
#include "scenes/StationBuilder.h"
#include "stations/Monument.h"
#include "stations/MonumentPanel.h"
#include "tests/core/TestGame.h"
#include "visitors/GuidedTourStop.h"

namespace bc::testing {

class MonumentFarm {
 public:
  explicit MonumentFarm(const std::function<void(platform::SaveStore&)>& presetSave = {})
      : layout(FarmLayout::load(BC_SOURCE_ASSET_DIR, 1)) {
    FirstRunDefaults::write(t->save(), t->random(), t->wallClock().nowUtc());
    if (presetSave) presetSave(t->save());
    build();
  }
  void build() {
    Game& g = t.game();
    g.state().guideDone = 1;
    g.state().openedMonumentCount = g.save().loadInt("AcilanToplamEser");
    platform::GameObject* root = g.createObject("Farm");
    FarmLayout::buildPoints(g, layout, root);
    buildStations(g, layout, root);
    registerStationOperations(g);
    MonumentBuilder::build(g, layout, root);
    MonumentBuilder::registerOperations(g);
    monument = g.componentsOfType(Monument::kTypeName, false).empty()
                   ? nullptr
                   : static_cast<Monument*>(g.componentsOfType(Monument::kTypeName, false).front());
    panel = g.findPath(std::string(MonumentBuilder::kCanvas) + "/EserPanel1")->getComponent<MonumentPanel>();
    frame();
  }
  void reload() {
    t.relaunch();
    build();
  }
  void money(double amount) { t->balances().setMoneyStores(amount, 0); }
  void frame() { t->step(TestGame::kFrame); }
  // Opens the monument as its timer does when it runs out.
  void openNow() {
    monument->markBought();
    t->save().saveInt("BolgeUnlocked" + std::to_string(monument->keyNumber()), 1);
    monument->openStation();
  }
  platform::SaveStore& save() { return t->save(); }

  nlohmann::json layout;
  TestGame t;
  Monument* monument = nullptr;
  MonumentPanel* panel = nullptr;
};

}  // namespace bc::testing
