#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/MarketListBuilder.h"
#include "scenes/StationBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/AnimalCatalogue.h"
#include "stations/AnimalChoicePanel.h"
#include "stations/AnimalChoiceEntry.h"
#include "stations/AnimalStation.h"
#include "stations/MarketList.h"
#include "stations/UpgradePageSwitch.h"
#include "stations/UpgradeStationCanvas.h"
#include "tests/core/TestGame.h"

namespace bc::testing {

// One farm's stations with the upgrade panel (and its add-on page) and the
// market list, in a fresh game; no visitors, so nothing earns or spends but
// the test.
class ChoiceFarm {
 public:
  struct Options {
    std::int32_t farm = 1;
    std::int32_t crystals = 20;
    std::function<void(Game&)> beforeBuild;  // presets the save
  };

  explicit ChoiceFarm(Options o) : options_(std::move(o)) { build(); }

  void build() {
    layout_ = FarmLayout::load(BC_SOURCE_ASSET_DIR, options_.farm);
    GameState& s = t_->state();
    s.currentAge = options_.farm;
    s.ageMultiplier = 1;
    s.guideDone = 1;
    s.language = 1;
    if (options_.beforeBuild) options_.beforeBuild(t_.game());
    platform::SaveStore& save = t_->save();
    if (save.exists("CRYSTAL"))
      t_->balances().loadCrystals(save.loadInt("CRYSTAL"));
    else
      t_->balances().loadCrystals(options_.crystals);
    platform::GameObject* root = t_->createObject("Bolum" + std::to_string(options_.farm));
    FarmLayout::buildPoints(t_.game(), layout_, root);
    buildStations(t_.game(), layout_, root);
    buildUpgradePanels(t_.game(), layout_, root);
    MarketListBuilder::build(t_.game());
    registerStationOperations(t_.game());
    registerUpgradeOperations(t_.game());
    MarketListBuilder::registerOperations(t_.game());
    frame();
  }
  // Closes the game and builds the farm again from the same save.
  void reload() {
    t_.relaunch();
    options_.beforeBuild = nullptr;
    build();
  }

  Game& game() { return t_.game(); }
  Game* operator->() { return &t_.game(); }
  platform::SaveStore& save() { return t_->save(); }
  void run(double seconds) { t_.run(seconds); }
  void frame() { t_->step(TestGame::kFrame); }
  platform::GameObject* at(const std::string& path) { return t_->findPath(path); }

  AnimalStation& station(int i) {
    return *t_->find("Istasyonlar")->child(static_cast<std::size_t>(i))->getComponent<AnimalStation>();
  }
  UpgradeStationCanvas& panel() { return *at(UpgradeBuilder::kPanel)->getComponent<UpgradeStationCanvas>(); }
  std::string addon(const std::string& rest) { return std::string(UpgradeBuilder::kPanel) + "/EklentiSayfa/" + rest; }
  AnimalChoicePanel& choice() { return *at(addon("HayvanSecim"))->getComponent<AnimalChoicePanel>(); }
  UpgradePageSwitch& tabs() { return *at(addon(""))->getComponent<UpgradePageSwitch>(); }
  AnimalChoiceEntry& entry(int k) {
    return *at(addon("HayvanSecim/Liste/Secim" + std::to_string(k)))->getComponent<AnimalChoiceEntry>();
  }
  platform::GameObject* market() { return at(MarketListBuilder::kPanel); }
  MarketList& marketList() { return *market()->getComponent<MarketList>(); }

  // Taps a bought station, turns to the add-on page and waits for the list.
  AnimalChoicePanel& openChoice(int i) {
    t_->tapObject(&station(i).gameObject());
    run(0.15);
    panel().openAddonPage();
    run(AnimalChoicePanel::kFillDelay + 0.05);
    return choice();
  }
  // The kinds of the entries on show, top to bottom.
  std::vector<std::string> shownKinds() {
    std::vector<std::string> out;
    for (platform::GameObject* e : choice().ui.list->children())
      if (e->activeSelf()) out.push_back(e->getComponent<AnimalChoiceEntry>()->kind);
    return out;
  }
  // The kind of the mother animal on show in station i's pen.
  std::string motherKind(int i) {
    platform::GameObject* area = station(i).motherDisplayArea;
    return area && area->childCount() > 0 ? area->children().back()->name() : std::string();
  }

 private:
  TestGame t_;
  Options options_;
  nlohmann::json layout_;
};

}  // namespace bc::testing
