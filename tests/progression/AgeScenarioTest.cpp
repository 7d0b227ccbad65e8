// Moving on through the ages by screen taps: the first farm done (a save
// standing in for the hours of play), the ages page, the move, and the new
// farm with everything kept; then later ages, and the last farm refusing.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/AgesPanel.h"
#include "scenes/AgesPanelBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

const std::string kPage = AgesPanelBuilder::kPanel;

class AgeScenario : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-agescenario", 11};

  AgeScenario() { play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"); }
  Game& game() { return play.game(); }
  platform::SaveStore& save() { return game().save(); }
  // A farm whose visitors, stations and monument are all done, after a relaunch.
  void finishFarm(int served) {
    play.sh("save.set HizmetverileninsanSayisi int " + std::to_string(served) +
            "\nsave.set AcilanToplamBolge int 8\nsave.set AcilanToplamEser int 1\nrestart\nrun 7\n");
  }
  void openPage() { play.sh("tap CanvasPages/Row/Ages\nrun 1\n"); }
  void move() { play.sh("press " + kPage + "/Gec\nrun 6\n"); }
};

TEST_F(AgeScenario, TheFirstFarmMovesToTheSecondKeepingWhatThePlayerOwns) {
  play.sh("save.set CRYSTAL int 77\nsave.set Reputation text \"4321\"\n"
          "save.set PermanentpermanentKazancUpglevel int 3\nsave.set PermanentpermanentKazancUpgyuzde float 65\n"
          "save.set PermanentpermanentKazancUpgCRYSTALprice int 40\n"
          "save.set ResolutionRenderScale float 0.75\nsave.set PlayerBusinessName text \"Sunny Acres\"\n"
          "save.set businessisimyazildimi int 1\nsave.set Music int 1\nsave.set Maden_altin int 4\n"
          "save.set KasaSayisi int 3\nsave.set SatinAlinanBolge2 int 1\nsave.set gunlukgorevkackereyapildi int 5\n");
  // One visitor short: the page shows the count, the button does nothing.
  finishFarm(2999);
  openPage();
  EXPECT_EQ(play.text(kPage + "/KacX"), "3X");
  EXPECT_EQ(play.text(kPage + "/Hizmet"), "2999/3000");
  EXPECT_FALSE(game().findPath(kPage + "/Gec")->getComponent<platform::Button>()->interactable);
  play.sh("press " + kPage + "/Gec\nrun 2\nscene\n");
  EXPECT_EQ(game().scenes().activeName(), "Bolum1");
  play.sh("press " + kPage + "/Kapat\nrun 1\n");
  EXPECT_FALSE(game().state().panelOpen);

  finishFarm(3000);
  openPage();
  EXPECT_TRUE(game().findPath(kPage + "/Gec")->getComponent<platform::Button>()->interactable);
  const double reputationBefore = game().state().reputation();
  play.sh("press " + kPage + "/Gec\nrun 0.5\n");
  ASSERT_EQ(game().scenes().activeName(), "AgeGecis");
  EXPECT_EQ(play.text("AgeGecisCanvas/KacX"), "3X");
  play.sh("run 6\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum2");

  const GameState& s = game().state();
  EXPECT_EQ(s.currentAge, 2);
  EXPECT_FLOAT_EQ(s.ageMultiplier, 3);
  EXPECT_DOUBLE_EQ(s.money(), 1000);
  EXPECT_DOUBLE_EQ(s.moneyStore2(), 0);
  EXPECT_EQ(s.crystal(), 77);
  EXPECT_GE(s.reputation(), reputationBefore) << "the reputation the player last saw is kept";
  EXPECT_EQ(s.servedVisitorCount, 0);
  EXPECT_EQ(s.openedStationCount, 0);
  EXPECT_EQ(s.guideDone, 1);
  EXPECT_FALSE(s.panelOpen);
  EXPECT_FLOAT_EQ(s.permanentEarnings, 65);

  // kept
  EXPECT_EQ(save().loadInt(keys::crystals), 77);
  EXPECT_EQ(save().loadInt(keys::permanentEarningsLevel), 3);
  EXPECT_EQ(save().loadInt(keys::permanentEarningsPrice), 40);
  EXPECT_FLOAT_EQ(save().loadFloat(keys::renderScale), 0.75f);
  EXPECT_EQ(save().loadText(keys::farmName), "Sunny Acres");
  EXPECT_EQ(save().loadInt(keys::farmNamed), 1);
  EXPECT_EQ(save().loadInt(keys::musicOff), 1);
  EXPECT_EQ(save().loadInt(keys::mineGold), 4);
  EXPECT_EQ(save().loadInt(keys::language), game().state().language);
  // new farm
  EXPECT_EQ(save().loadInt(keys::currentAge), 2);
  EXPECT_EQ(save().loadText(keys::money), "1000");
  EXPECT_EQ(save().loadInt(keys::cashDeskCount), 1);
  EXPECT_FALSE(save().exists(keys::stationBought(2)));
  EXPECT_EQ(save().loadInt(keys::dailyQuestDaysDone), 0) << "daily quests start over on the second farm";
  EXPECT_FALSE(save().exists(keys::playerName)) << "a player without a name keeps having none";

  // The second farm's page offers the third age, and the new farm starts its count.
  openPage();
  EXPECT_EQ(play.text(kPage + "/KacX"), "5X");
  EXPECT_EQ(play.text(kPage + "/Hizmet"), "0/4500");
  play.sh("press " + kPage + "/Kapat\nrun 1\n");

  // 2 -> 3 carries the daily quests.
  play.sh("save.set gunlukgorevkackereyapildi int 6\nsave.set GunlukGorev1 text \"sell 10 ducks\"\n");
  finishFarm(4500);
  openPage();
  move();
  ASSERT_EQ(game().scenes().activeName(), "Bolum3");
  EXPECT_FLOAT_EQ(game().state().ageMultiplier, 5);
  EXPECT_EQ(save().loadInt(keys::dailyQuestDaysDone), 6);
  EXPECT_EQ(save().loadText(keys::dailyQuest(1)), "sell 10 ducks");
  EXPECT_EQ(save().loadInt(keys::crystals), 77);
}

TEST_F(AgeScenario, TheSixthFarmMovesToTheLastWhichHasNoNextAge) {
  play.sh("save.set AktifAge int 6\nsave.set CRYSTAL int 500\n");
  finishFarm(10500);
  openPage();
  EXPECT_EQ(play.text(kPage + "/KacX"), "9X");
  move();
  ASSERT_EQ(game().scenes().activeName(), "Bolum7");
  EXPECT_FLOAT_EQ(game().state().ageMultiplier, 9);
  EXPECT_EQ(game().state().crystal(), 500);

  // Age 7, everything done: the page says there is no next farm, shows no
  // move button, and the move itself refuses; the save is as it was.
  finishFarm(99999);
  openPage();
  EXPECT_TRUE(game().findPath(kPage + "/SonrakiBolumYok")->activeInHierarchy());
  EXPECT_EQ(play.text(kPage + "/SonrakiBolumYok"), "New farms are coming soon!");
  EXPECT_FALSE(game().findPath(kPage + "/Gec")->activeInHierarchy());
  EXPECT_EQ(play.text(kPage + "/KacX"), "");
  const auto before = save().entries();
  game().findPath(kPage)->getComponent<AgesPanel>()->BuyAge();
  play.sh("run 5\n");
  EXPECT_EQ(game().scenes().activeName(), "Bolum7");
  EXPECT_EQ(save().loadInt(keys::currentAge), 7);
  EXPECT_EQ(save().loadInt(keys::servedVisitorCount), 99999);
  EXPECT_EQ(save().loadInt(keys::crystals), 500);
  EXPECT_EQ(save().entries().size(), before.size());
  play.sh("press " + kPage + "/Kapat\nrun 1\n");

  // Should the move's scene open on the last farm all the same, it wipes
  // nothing and returns to the farm.
  game().scenes().load("AgeGecis");
  play.sh("run 2\n");
  EXPECT_EQ(game().scenes().activeName(), "Bolum7");
  EXPECT_EQ(save().loadInt(keys::currentAge), 7);
  EXPECT_EQ(save().loadInt(keys::servedVisitorCount), 99999);
  EXPECT_EQ(save().entries().size(), before.size());
}

}  // namespace
}  // namespace bc
