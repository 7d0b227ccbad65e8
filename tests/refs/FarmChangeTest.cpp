// Moving on to the next farm in the same game: what the game keeps between
// scenes must not point into the farm that was unloaded.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Widgets.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/AnimalStation.h"
#include "stations/UpgradeStationCanvas.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

class FarmChange : public ::testing::Test {
 protected:
  testing::ScriptedGame scripted{"bc-farmchange", 21};

  void play(const std::string& script) { scripted.sh(script); }
  Game& game() { return scripted.game(); }
  AnimalStation* station(int i) { return scripted.station(i); }
  UpgradeStationCanvas* panel() {
    return game().findPath(UpgradeBuilder::kPanel)->getComponent<UpgradeStationCanvas>();
  }
};

TEST_F(FarmChange, TheNextFarmsStationPanelShowsNoStationOfTheLastFarm) {
  const std::string list = UpgradeBuilder::kList;
  const std::string panelPath = UpgradeBuilder::kPanel;
  // The first farm: buy its first station from the central building, open
  // the station's panel by tapping the pen, and close it again.
  play("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
       "tap Farm/MerkezUpgrades\nrun 0.5\n"
       "press " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\n"
       "press " + list + "/Kapat\nrun 1.5\n"
       "tap Farm/Istasyonlar/Istasyon1\nrun 0.5\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  AnimalStation* first = station(0);
  ASSERT_TRUE(first->isBought);
  ASSERT_TRUE(panel()->station() == first) << "the tap showed the first station";
  const std::string firstPicture = "Animalicons/" + first->animalKind;
  const auto& shown = game().shared<UpgradeStationCanvasShared>();
  ASSERT_TRUE(shown.shownStation == first);
  play("press " + panelPath + "/Kapat\nrun 0.5\n");
  ASSERT_FALSE(game().state().panelOpen);

  // The second farm, loaded in the same game.
  game().scenes().load("Bolum2");
  play("run 2\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum2");
  EXPECT_TRUE(shown.shownStation == nullptr) << "the record still names a station of the unloaded farm";
  EXPECT_EQ(shown.shownStationNumber, 0);

  // Its panel, opened without a station having been tapped on this farm,
  // shows none, and its buttons buy nothing.
  game().balances().earnMoney(1e6, Income::NotCounted);
  const double money = game().state().money();
  game().findPath(panelPath)->setActive(true);
  play("run 0.5\n");
  UpgradeStationCanvas* p = panel();
  EXPECT_EQ(p->station(), nullptr);
  EXPECT_FALSE(p->ready());
  EXPECT_NE(p->ui.animalPicture->sprite, firstPicture);
  for (const char* button : {"/UpgSayfa/Bekleme/Buton", "/UpgSayfa/Cesitlilik/Buton", "/UpgSayfa/Hire/Buton"})
    game().findPath(panelPath + button)->getComponent<platform::Button>()->click();
  play("run 0.3\n");
  EXPECT_DOUBLE_EQ(game().state().money(), money);
}

}  // namespace
}  // namespace bc
