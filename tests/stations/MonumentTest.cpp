// The monument's numbers and saves: its price by age, what a visitor brings,
// the wait step's floor, its opening and milestones under its own key number,
// and the crediting of the visitors guides bring.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalStation.h"
#include "tests/stations/MonumentFarm.h"

namespace bc {
namespace {

using testing::MonumentFarm;

// The formula is base x 1.072^variety + milestone. At variety 10 a base of 100 grows to 200.42,
// and a milestone of 50 makes it 250.42, so the milestone money is added after the growth and is
// not multiplied by it. The last case casts 1.072f to double because the growth factor is a float.
TEST(MonumentNumbers, PerVisitorEarningsGrowWithVarietyAndAddTheMilestoneMoney) {
  struct Case {
    double base;
    std::int32_t variety;
    double milestone;
    double expected;
  };
  for (const Case& c : std::vector<Case>{{100, 0, 0, 100},
                                         {100, 10, 0, 200.42},
                                         {100, 10, 50, 250.42},
                                         {60, 1, 0, 60 * static_cast<double>(1.072f)}}) {
    EXPECT_NEAR(Monument::perVisitorEarnings(c.base, c.variety, c.milestone), c.expected, 0.005)
        << c.base << " at variety " << c.variety;
  }
}

// A step takes 0.2 s off. From 1.1 it would land on 0.9, so it is held at the 1 s floor, and a
// wait already below the floor, such as 0.5, is lifted to it.
TEST(MonumentNumbers, TheWaitStepStopsAtItsFloor) {
  struct Case {
    float before, after;
  };
  for (const Case& c : std::vector<Case>{{8.0f, 7.8f}, {1.3f, 1.1f}, {1.1f, Monument::kWaitFloor},
                                         {Monument::kWaitFloor, Monument::kWaitFloor}, {0.5f, Monument::kWaitFloor}})
    EXPECT_NEAR(Monument::waitAfterStep(c.before), c.after, 1e-5f) << c.before;
}

TEST(MonumentNumbers, ThePriceIsTheBasePriceTimesTheSavedAge) {
  for (const std::int32_t age : {1, 3, 7}) {
    // The preset runs after the first-run defaults are written and before the farm is built, so it
    // replaces the default age. The layout stays that of farm 1, which leaves the saved age as the
    // only thing that changes the price.
    MonumentFarm f([age](platform::SaveStore& s) { s.saveInt("AktifAge", age); });
    EXPECT_DOUBLE_EQ(f.monument->price(), f.layout["monument"]["Fiyat"].get<double>() * age) << "age " << age;
  }
}

// Every key family a station or a monument writes under its number.
std::vector<std::string> numberedKeys(std::int32_t n) {
  // The list is kept by hand: a new key that ends in a station or monument number has to be added
  // here, or the clash test below will not cover it.
  return {keys::stationBought(n),          keys::stationUpgradeTotal(n),      keys::stationMilestoneEarnings(n),
          keys::stationMilestoneMultiplier(n), keys::stationMilestoneRow(n),  keys::stationNextMilestoneAt(n),
          keys::stationProcess(n),         keys::stationVariety(n),           keys::zoneUnlocked(n),
          keys::unlockTimerStarted(n),     keys::unlockTimerStart(n),         keys::monumentWaitSeconds(n),
          keys::monumentVariety(n),        keys::monumentWaitSteps(n),        keys::monumentVarietySteps(n),
          keys::monumentWaitMilestoneRow(n), keys::monumentVarietyMilestoneRow(n)};
}

// Stations are numbered from 2, so index 0 is station 2, while a monument's number is its ordinal
// plus kKeyOffset, such as 101. Whole key texts are compared rather than the numbers, which also
// catches two different key families that happen to produce the same text.
TEST(MonumentKeys, NoMonumentKeyIsAStationKeyOnAnyFarm) {
  for (std::int32_t age = 1; age <= 7; ++age) {
    const nlohmann::json farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, age);
    ASSERT_TRUE(farm.contains("monument")) << "farm " << age;
    const std::int32_t monument = farm["monument"]["ordinal"].get<std::int32_t>() + Monument::kKeyOffset;
    std::set<std::string> stationKeys;
    for (std::size_t i = 0; i < farm["stations"].size(); ++i)
      for (const std::string& k : numberedKeys(static_cast<std::int32_t>(i) + 2)) stationKeys.insert(k);
    for (const std::string& k : numberedKeys(monument))
      EXPECT_FALSE(stationKeys.count(k)) << k << " on farm " << age;
  }
}

TEST(MonumentKeys, AFarmWhoseMonumentNumberIsAStationsIsRefused) {
  MonumentFarm f;
  Game& g = f.t.game();
  platform::GameObject* stray = g.createObject("Stray");
  // This gives a station the number the first farm's monument uses. The stray object is not under
  // Farm2, so the clash has to be found among the stations of the whole game, not just under the
  // root being built.
  stray->addComponent<AnimalStation>()->stationNumber = 1 + Monument::kKeyOffset;
  EXPECT_THROW(MonumentBuilder::build(g, f.layout, g.createObject("Farm2")), std::runtime_error);
}

TEST(MonumentOpening, WritesItsValuesUnderItsOwnNumberAndCountsMonumentsApartFromStations) {
  MonumentFarm f([](platform::SaveStore& s) {
    // Station 2 bought and upgraded: nothing of the monument's may touch it.
    s.saveInt("SatinAlinanBolge2", 1);
    // 37 is a value the opening would not write itself, so any write to station 2's key would
    // show.
    s.saveInt("GenelUpgradeToplami2", 37);
    s.saveInt("AcilanToplamBolge", 1);
  });
  Game& g = f.t.game();
  Monument& m = *f.monument;
  EXPECT_FALSE(m.bought) << "station 2 bought is not the monument bought";
  // Until here only station 2's keys were preset. This marks the monument bought, saves its unlock
  // mark and opens it, all under its own number.
  f.openNow();
  const std::int32_t k = m.keyNumber();
  EXPECT_EQ(m.gameObject().name(), "BolgeControl1");
  EXPECT_EQ(f.save().loadInt("GenelUpgradeToplami2"), 37);
  EXPECT_EQ(f.save().loadInt("AcilanToplamBolge"), 1);
  EXPECT_EQ(g.state().openedMonumentCount, 1);
  EXPECT_EQ(f.save().loadInt("AcilanToplamEser"), 1);
  // A fresh opening starts with an upgrade total of 1, a multiplier of 2 and milestone money of 0,
  // which is stored as text. The wait comes from the layout.
  EXPECT_EQ(f.save().loadInt(keys::stationUpgradeTotal(k)), 1);
  EXPECT_EQ(f.save().loadInt(keys::stationMilestoneMultiplier(k)), 2);
  EXPECT_EQ(f.save().loadText(keys::stationMilestoneEarnings(k)), "0");
  EXPECT_FLOAT_EQ(f.save().loadFloat(keys::monumentWaitSeconds(k)), f.layout["monument"]["BeklemeSuresi"].get<float>());
  EXPECT_FALSE(f.save().exists("BolgeMegaUpgradeEklenenPara")) << "no key without a number";
  // The second call must leave the count alone, since the count is also saved and would stay wrong
  // after a restart.
  m.openStation();
  EXPECT_EQ(g.state().openedMonumentCount, 1) << "opening twice counts once";
}

TEST(MonumentOpening, AnUnlockMarkWithoutTheOpeningsValuesOpensItAgain) {
  // What a crash between the unlock mark and the opening left behind.
  MonumentFarm f([](platform::SaveStore& s) {
    s.saveInt("SatinAlinanBolge101", 1);
    s.saveInt("BolgeUnlocked101", 1);
  });
  // Nothing calls openStation here: building the farm has to notice that the values are absent and
  // run the opening itself, including the count, which was not saved either.
  Monument& m = *f.monument;
  EXPECT_TRUE(m.open);
  EXPECT_EQ(m.gameObject().name(), "BolgeControl1");
  EXPECT_EQ(f.save().loadInt("AcilanToplamEser"), 1);
  EXPECT_TRUE(f.save().exists("BolgeManagerBeklemeSuresi101"));
  EXPECT_EQ(f.save().loadText("BolgeMegaUpgradeEklenenPara101"), "0");
}

// With 1e9 in hand, money never ends the steps, so the loop below stops because of the floor
// alone.
TEST(MonumentPanelSteps, WaitStepsPayAndSaveUntilTheFloorThenShowMax) {
  MonumentFarm f;
  f.openNow();
  Monument& m = *f.monument;
  MonumentPanel& p = *f.panel;
  f.money(1e9);
  p.gameObject().setActive(true);
  // Read before buying, so that it is the price this step pays and not that of the next one.
  const double price = p.waitStepPrice();
  ASSERT_TRUE(p.buyWaitStep());
  EXPECT_NEAR(m.waitSeconds, 7.8f, 1e-5f);
  EXPECT_DOUBLE_EQ(f.t->state().money(), 1e9 - price);
  EXPECT_FLOAT_EQ(f.save().loadFloat("BolgeManagerBeklemeSuresi101"), m.waitSeconds);
  EXPECT_EQ(f.save().loadInt("bolgeBeklemeupgkac101"), 2);
  EXPECT_DOUBLE_EQ(moneyFromText(f.save().loadText("Para")), f.t->state().money()) << "money saved with the step";
  // The tour stop holds its own copy of the wait, so each step has to update both.
  EXPECT_FLOAT_EQ(m.tourStop()->waitSeconds, m.waitSeconds) << "the guide waits what the panel shows";
  // Starts at 1 for the step already bought above. (8 - 1) / 0.2 gives 35 steps in all.
  int steps = 1;
  while (p.buyWaitStep()) ++steps;
  EXPECT_EQ(steps, 35) << "8 s down to the 1 s floor in 0.2 s steps";
  EXPECT_FLOAT_EQ(m.waitSeconds, Monument::kWaitFloor);
  const double left = f.t->state().money();
  EXPECT_FALSE(p.buyWaitStep());
  EXPECT_DOUBLE_EQ(f.t->state().money(), left) << "nothing paid at the floor";
  EXPECT_EQ(p.ui.waitPrice->text, "MAX");
  // The button's state is refreshed by the panel's frame update, so one frame has to pass before
  // it is checked.
  f.frame();
  EXPECT_FALSE(p.ui.waitButton->interactable);
  p.closePanel();
}

TEST(MonumentPanelSteps, ShortMoneyBuysNothing) {
  MonumentFarm f;
  f.openNow();
  // One short of the price, the nearest whole amount that must still be refused.
  f.money(f.panel->varietyStepPrice() - 1);
  f.panel->gameObject().setActive(true);
  EXPECT_FALSE(f.panel->buyVarietyStep());
  EXPECT_EQ(f.monument->varietyLevel, 0);
  // The key may be absent or hold 0; both mean that no variety step was saved.
  EXPECT_FALSE(f.save().exists("BolgeCesitlilik101") && f.save().loadInt("BolgeCesitlilik101") != 0);
  f.panel->closePanel();
}

TEST(MonumentMilestones, TheTwentiethUpgradeMultipliesTheEarningsAndSurvivesARestart) {
  MonumentFarm f;
  f.openNow();
  Monument& m = *f.monument;
  f.money(1e12);
  f.panel->gameObject().setActive(true);
  // Opening counts 1 + 1; 18 variety steps reach 20.
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(f.panel->buyVarietyStep());
  // After 17 steps the total is 19, one short of the milestone, so the multiplier is still the one
  // the opening set.
  EXPECT_EQ(m.milestoneMultiplier, 2);
  // Uses variety 18, the level after the next step, because the milestone money is worked out from
  // the earnings with that step included. The money added is four times this value, so a visitor
  // then brings 1 + 4 = 5 times it.
  const double before = m.baseEarnings * std::pow(static_cast<double>(1.072f), 18);
  ASSERT_TRUE(f.panel->buyVarietyStep());
  EXPECT_EQ(m.upgradeTotal, 20);
  EXPECT_EQ(m.milestoneMultiplier, 4) << "row 2: twice the row";
  EXPECT_NEAR(m.milestoneEarnings, before * 4, 1e-6 * before);
  EXPECT_EQ(f.save().loadInt("BolgeMegaKazancKacX101"), 4);
  EXPECT_EQ(f.save().loadInt("AktifSatirMilestoneMegaUpgrade101"), 2);
  // Taken before the reload, which replaces the game. After it the reference m belongs to the old
  // game, so the checks go through f.monument, which build() sets again.
  const double earnings = m.perVisitorEarnings();
  f.panel->closePanel();
  f.reload();
  EXPECT_TRUE(f.monument->open);
  EXPECT_EQ(f.monument->varietyLevel, 18);
  EXPECT_EQ(f.monument->milestoneMultiplier, 4);
  EXPECT_NEAR(f.monument->perVisitorEarnings(), earnings, 1e-6 * earnings);
  // Loading an open monument restores the saved count and must not add to it.
  EXPECT_EQ(f.t->state().openedMonumentCount, 1);
}

TEST(MonumentCrediting, EveryVisitorAGuideBringsIsCreditedOnce) {
  MonumentFarm f;
  f.openNow();
  Monument& m = *f.monument;
  f.money(0);
  m.varietyLevel = 10;  // 60 x 1.072^10 a visitor
  const double each = m.perVisitorEarnings();
  // visitorsBrought is a running total, and a frame pays only for the part not yet credited. At
  // about 120.25 a visitor, 6 bring about 721.5; raising the total by 2 later pays for those 2
  // alone, which makes about 962 for 8.
  m.tourStop()->visitorsBrought += 6;
  f.frame();
  EXPECT_NEAR(f.t->state().money(), 6 * each, 1e-9);
  EXPECT_EQ(m.visitorsIn, 6);
  EXPECT_EQ(m.visitorsCredited, 6);
  // Frames without new arrivals must pay nothing.
  f.frame();
  f.frame();
  EXPECT_NEAR(f.t->state().money(), 6 * each, 1e-9) << "credited once, not every frame";
  m.tourStop()->visitorsBrought += 2;
  f.frame();
  EXPECT_NEAR(f.t->state().money(), 8 * each, 1e-9);
  // The credited money must be in the save as well, not just in the running game.
  EXPECT_DOUBLE_EQ(moneyFromText(f.save().loadText("Para")), f.t->state().money());
}

TEST(MonumentCrediting, ALockedMonumentCreditsNothing) {
  MonumentFarm f;
  f.money(0);
  // The arrivals are counted at the stop although the monument was never opened, so it is the
  // monument that has to hold back the payment.
  f.monument->tourStop()->visitorsBrought += 4;
  f.frame();
  EXPECT_EQ(f.t->state().money(), 0);
}

}  // namespace
}  // namespace bc
