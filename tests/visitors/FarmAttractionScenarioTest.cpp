// The attractions on a real farm, played through the screen: tour parties
// come and a guide walks them round the bought stations, visitors throw coins
// into the well and take their animals to the cleaning area, the gate swings,
// and the player pans to the well and the cleaning area and taps them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/lib/ScriptRunner.h"
#include "core/EventSubscription.h"
#include "core/GameEvents.h"
#include "tests/support/ScriptedGame.h"
#include "visitors/CleaningArea.h"
#include "visitors/EntranceGate.h"
#include "visitors/GuidedTourFollower.h"
#include "visitors/GuidedTourStop.h"
#include "visitors/TourGuide.h"
#include "visitors/WishingWell.h"

namespace bc {
namespace {

using testing::ScriptedGame;

// Steps the game frame by frame until done() (at most `limit` s); each frame
// first runs watch(). False when time ran out.
bool playUntil(ScriptedGame& play, double limit, const std::function<bool()>& done,
               const std::function<void()>& watch = {}) {
  for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
    if (done()) return true;
    play.game().step(ScriptRunner::kFrame);
    if (watch) watch();
  }
  return done();
}

void newFarm(ScriptedGame& play, int age) {
  std::string s = "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n";
  if (age > 1) s += "save.set AktifAge int " + std::to_string(age) + "\nrestart\nrun 7\n";
  s += "call @SahilEklentiler#0 OpenStation\ncall @SahilEklentiler#1 OpenStation\n"
       "save.set Para text \"100000\"\nrestart\nrun 7\n"
       // Food enough for the whole story, so the pens never hold a queue up.
       "call @SahilEklentiler#0 YemVer 1000\ncall @SahilEklentiler#1 YemVer 1000\n";
  play.sh(s);
}

TEST(FarmAttractions, ATourAWellAndAGateOnTheFirstFarm) {
  ScriptedGame play{"bc-attractions", 5};
  newFarm(play, 1);
  Game& g = play.game();
  ASSERT_EQ(g.state().openedStationCount, 2);
  ASSERT_EQ(g.state().tourGuideCapacity, 6);
  auto* guide = g.findPath("Farm/Rehber")->getComponent<TourGuide>();
  auto* gate = g.findPath("Farm/Kapi")->getComponent<EntranceGate>();
  auto& well = g.shared<WishingWellShared>();

  // Every coin is a thirtieth of the tally at that moment plus 4; the gate
  // opens as visitors come and go, and shuts again between them.
  int coins = 0, gateOpenings = 0;
  bool wasOpen = gate->isOpen;
  double lastWell = well.moneyWaiting;
  const auto watch = [&] {
    if (well.moneyWaiting != lastWell) {
      EXPECT_DOUBLE_EQ(well.moneyWaiting - lastWell, g.state().earningsTally / 30 + 4);
      ++coins;
      lastWell = well.moneyWaiting;
    }
    if (gate->isOpen && !wasOpen) ++gateOpenings;
    wasOpen = gate->isOpen;
  };

  // The first party comes 90 s after the farm opened and reaches the guide.
  ASSERT_TRUE(playUntil(play, 150, [&] { return guide->touring; }, watch)) << "no tour began";
  ASSERT_TRUE(playUntil(play, 3, [&] { return guide->groupSize() > 0; }, watch));
  const int group = guide->groupSize();
  EXPECT_LE(group, 6);
  auto* stop1 = g.findPath("Farm/RehberRotasi/RehberDurak1")->getComponent<GuidedTourStop>();
  auto* stop2 = g.findPath("Farm/RehberRotasi/RehberDurak2")->getComponent<GuidedTourStop>();
  ASSERT_TRUE(playUntil(play, 120, [&] { return !guide->touring; }, watch)) << "the tour never ended";
  EXPECT_EQ(stop1->visitorsBrought, group);
  EXPECT_EQ(stop2->visitorsBrought, group);
  EXPECT_EQ(g.findPath("Farm/RehberRotasi/RehberDurak3")->getComponent<GuidedTourStop>()->visitorsBrought, 0);

  // Visitors keep throwing coins; once the well is worth a tap the player
  // drags the farm to it and taps it.
  const bool worth = playUntil(play, 400, [&] { return well.moneyWaiting > WishingWell::kShowAbove; }, watch);
  ASSERT_TRUE(worth) << "no visitor threw a coin";
  EXPECT_GT(coins, 0);
  EXPECT_GT(gateOpenings, 1);
  play.sh("pan Farm/DilekKuyusu\nrun 1\n");
  const double before = g.state().money(), amount = well.moneyWaiting;
  play.sh("tap Farm/DilekKuyusu\nrun 0.5\n");
  EXPECT_DOUBLE_EQ(g.state().money(), before + amount);
  EXPECT_EQ(well.moneyWaiting, 0);
  EXPECT_FALSE(g.findPath("Farm/DilekKuyusu/ShowCash")->activeSelf());
}

TEST(FarmAttractions, AnimalsAreCleanedFromTheFourthFarmOn) {
  ScriptedGame play{"bc-attractions4", 7};
  newFarm(play, 4);
  Game& g = play.game();
  ASSERT_EQ(g.state().currentAge, 4);
  platform::GameObject* areaObj = g.findPath("Farm/TemizlikBolumu");
  ASSERT_NE(areaObj, nullptr);
  auto* area = areaObj->getComponent<CleaningArea>();
  double last = 0;
  int jobs = 0;
  const auto watch = [&] {
    if (area->moneyWaiting != last) {
      const auto& s = g.state();
      EXPECT_DOUBLE_EQ(area->moneyWaiting - last, s.earningsTally / 170 * 2 + s.activeVisitorCount + 10);
      ++jobs;
      last = area->moneyWaiting;
    }
  };
  ASSERT_TRUE(playUntil(play, 900, [&] { return jobs >= 1; }, watch)) << "no animal was brought to be cleaned";
  EXPECT_TRUE(area->cashMarker->activeSelf());
  play.sh("pan Farm/TemizlikBolumu\nrun 1\n");
  // Bills, treatments and further cleaning jobs may land while the tap
  // settles: the pick-up pays what was waiting at the moment it took it.
  double otherIncome = 0;
  std::vector<EventSubscription> income;
  income.push_back(g.events().subscribe<VisitorPaid>([&](const VisitorPaid& e) { otherIncome += e.amount; }));
  income.push_back(g.events().subscribe<TreatmentPaid>([&](const TreatmentPaid& e) { otherIncome += e.amount; }));
  const double before = g.state().money();
  play.sh("tap Farm/TemizlikBolumu\n");
  double amount = area->moneyWaiting;
  ASSERT_TRUE(playUntil(play, 0.5, [&] { return area->moneyWaiting == 0; },
                        [&] { if (area->moneyWaiting != 0) amount = area->moneyWaiting; }));
  EXPECT_DOUBLE_EQ(g.state().money() - otherIncome, before + amount);
  EXPECT_EQ(area->moneyWaiting, 0);
}

}  // namespace
}  // namespace bc
