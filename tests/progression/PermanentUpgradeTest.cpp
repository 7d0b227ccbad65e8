// The permanent upgrades: crystal prices that climb with the level, caps
// that end in MAX, hold-to-repeat that stops when the crystals run short,
// and bonuses that reach the farm and outlive a restart. Played through the
// main screen's Permanent button and the rows' buy buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/PermanentUpgrade.h"
#include "scenes/PermanentBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

TEST(PermanentPrices, ClimbAsLevelTimesStartPlusLevel) {
  struct Case {
    std::int32_t start, level, price;
  };
  const Case cases[] = {{10, 0, 10}, {10, 1, 11}, {10, 2, 24}, {10, 3, 39}, {5, 10, 150}, {8, 9, 153}, {0, 4, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " at level " + std::to_string(c.level));
    EXPECT_EQ(PermanentUpgrade::priceAt(c.start, c.level), c.price);
  }
}

TEST(PermanentCaps, StopOnceStepTimesLevelReachesTheCap) {
  struct Case {
    float step;
    std::int32_t cap;
    std::int32_t purchases;  // levels bought before the cap stops them
  };
  // A step that does not divide the cap overshoots it once; 0.1 x 10 is a
  // hair over 1 in single precision, so ten tenths do reach 1.
  const Case cases[] = {{5, 50, 10}, {2, 40, 20}, {10, 200, 20}, {3, 10, 4}, {0.1f, 1, 10}, {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " up to " + std::to_string(c.cap));
    std::int32_t level = 0;
    while (!PermanentUpgrade::capReached(c.step, level, c.cap) && level < 1000) ++level;
    EXPECT_EQ(level, c.purchases);
  }
}

TEST(PermanentKeys, EveryStemNamesItsThreeKeys) {
  const auto k = PermanentUpgrade::keysFor("permanentKazancUpg");
  ASSERT_TRUE(k);
  EXPECT_STREQ(k->price, "PermanentpermanentKazancUpgCRYSTALprice");
  EXPECT_STREQ(k->level, "PermanentpermanentKazancUpglevel");
  EXPECT_STREQ(k->percent, "PermanentpermanentKazancUpgyuzde");
  ASSERT_TRUE(PermanentUpgrade::keysFor("ManagerHiziUpg"));
  EXPECT_FALSE(PermanentUpgrade::keysFor("permanentkazancupg")) << "stems are spelt exactly";
}

const std::string kRows = PermanentBuilder::kRows;
const std::string kIncome = kRows + "/permanentKazancUpg";
const std::string kAds = kRows + "/permanentAdsUpg";

class PermanentPanel : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-permanent", 7};

  // A first farm with its first station bought and `crystals` to spend.
  void start(std::int32_t crystals) {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "call @SahilEklentiler#0 OpenStation\nsave.set CRYSTAL int " +
            std::to_string(crystals) + "\nrestart\nrun 7\n");
  }
  Game& game() { return play.game(); }
  PermanentUpgrade& row(const std::string& path) {
    return *game().findPath(path)->getComponent<PermanentUpgrade>();
  }
  void openPanel() { play.sh("press CanvasPages/Row/Permanent\nrun 0.5\n"); }
  void closePanel() { play.sh("press " + std::string(PermanentBuilder::kPanel) + "/Kapat\nrun 0.5\n"); }
  std::int32_t savedInt(const char* key) { return game().save().loadInt(key); }
};

TEST_F(PermanentPanel, ATapBuysOneLevelAndTheFarmEarnsMoreAtOnce) {
  start(100);
  const double before = play.station(0)->earningsPerService();
  ASSERT_FALSE(game().save().exists(keys::permanentEarningsPrice)) << "no row has started before the panel opens";
  openPanel();
  ASSERT_TRUE(game().findPath(PermanentBuilder::kPanel)->activeInHierarchy());
  // The row's first start writes its price and level; the first-run share stays.
  EXPECT_EQ(savedInt(keys::permanentEarningsPrice), 10);
  EXPECT_EQ(savedInt(keys::permanentEarningsLevel), 0);
  EXPECT_EQ(game().save().loadFloat(keys::permanentEarningsPercent), 50);
  EXPECT_EQ(play.text(kIncome + "/Satin/Fiyat"), "<sprite index=1> 10");
  EXPECT_EQ(play.text(kIncome + "/Yuzde"), "%0");
  EXPECT_EQ(play.text(kIncome + "/Birim"), "+%5");

  play.sh("press " + kIncome + "/Satin\nrun 0.5\n");
  EXPECT_EQ(game().state().crystal(), 90);
  EXPECT_EQ(savedInt(keys::crystals), 90) << "crystals and level commit together";
  EXPECT_EQ(savedInt(keys::permanentEarningsLevel), 1);
  EXPECT_EQ(savedInt(keys::permanentEarningsPrice), 11);
  EXPECT_EQ(game().save().loadFloat(keys::permanentEarningsPercent), 55) << "the step adds to what the key held";
  EXPECT_EQ(game().state().permanentEarnings, 55);
  EXPECT_EQ(play.text(kIncome + "/Yuzde"), "%5");
  EXPECT_EQ(play.text(kIncome + "/Satin/Fiyat"), "<sprite index=1> 11");
  const double after = play.station(0)->earningsPerService();
  EXPECT_GT(after, before);
  EXPECT_NEAR(after / before, 1.55 / 1.50, 0.01) << "earnings scale with 1 + bonus / 100";
  closePanel();
  EXPECT_FALSE(game().state().panelOpen);
}

TEST_F(PermanentPanel, HoldingBuysUntilTheCapShowsMaxAndTheButtonGoesDead) {
  start(5000);
  openPanel();
  play.sh("down " + kAds + "/Satin\nrun 0.15\n");
  EXPECT_EQ(row(kAds).level, 0) << "nothing repeats within the first 0.2 s";
  play.sh("run 3\nup " + kAds + "/Satin\nrun 0.5\n");
  PermanentUpgrade& ads = row(kAds);
  EXPECT_EQ(ads.level, 10) << "+5 a level up to 50";
  EXPECT_EQ(play.text(kAds + "/Satin/Fiyat"), "MAX");
  EXPECT_FALSE(ads.ui.button->interactable);
  EXPECT_EQ(play.text(kAds + "/Yuzde"), "%50");
  EXPECT_FLOAT_EQ(ads.ui.progress->value(), 50);
  // 10 + 11 + 24 + ... + 9 x 19: every level paid for, in the save too.
  std::int32_t spent = 0;
  for (std::int32_t l = 0; l < 10; ++l) spent += PermanentUpgrade::priceAt(10, l);
  EXPECT_EQ(game().state().crystal(), 5000 - spent);
  EXPECT_EQ(savedInt(keys::crystals), 5000 - spent);
  EXPECT_EQ(savedInt(keys::permanentAdvertisingLevel), 10);
  EXPECT_EQ(game().state().permanentAdvertising, 75) << "25 from the first start and 50 bought";
  // A tap at the cap buys nothing.
  play.sh("press " + kAds + "/Satin\nrun 0.5\n");
  EXPECT_EQ(row(kAds).level, 10);
  EXPECT_EQ(game().state().crystal(), 5000 - spent);
  closePanel();
}

TEST_F(PermanentPanel, AHoldStopsWhenTheCrystalsNoLongerCoverTheNextPrice) {
  // 10 + 11 + 24 = 45 buys three levels; the fourth costs 39.
  start(80);
  openPanel();
  play.sh("down " + kIncome + "/Satin\nrun 3\n");
  EXPECT_EQ(row(kIncome).level, 3);
  EXPECT_EQ(game().state().crystal(), 35);
  EXPECT_FALSE(row(kIncome).ui.button->interactable) << "39 crystals are not there";
  play.sh("up " + kIncome + "/Satin\nrun 0.5\n");
  EXPECT_EQ(row(kIncome).level, 3);
  closePanel();
}

TEST_F(PermanentPanel, WhatWasBoughtIsThereAfterARestart) {
  start(200);
  openPanel();
  play.sh("press " + kIncome + "/Satin\nrun 0.3\npress " + kIncome + "/Satin\nrun 0.3\n");
  closePanel();
  play.sh("restart\nrun 7\n");
  EXPECT_EQ(game().state().permanentEarnings, 60) << "boot reads the percentage";
  openPanel();
  EXPECT_EQ(row(kIncome).level, 2);
  EXPECT_EQ(play.text(kIncome + "/Yuzde"), "%10");
  EXPECT_EQ(play.text(kIncome + "/Satin/Fiyat"), "<sprite index=1> 24");
  closePanel();
}

}  // namespace
}  // namespace bc
