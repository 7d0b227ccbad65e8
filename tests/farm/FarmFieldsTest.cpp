/*
 * Covers the field side of the farm: what a new or saved game opens, how long wheat grows, and how
 * farmers turn ripe plots into barn stock. Ripe plots enter the manager's queue once each; about
 * once a second the farm sends a hired, idle farmer to one of them, provided the barn has room.
 * The farmer cuts the plot, which starts growing from zero, and brings 20 bales to the barn. Saved
 * values are written before the build, because the farm reads them as it starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/Widgets.h"
#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

TEST(FarmStart, FreshGameOpensOneCrewThreeFieldsAndAQuarterFullBarn) {
  FarmTestFarm f;
  auto& sh = f.shared();
  EXPECT_EQ(sh.baleCapacity, 100);
  EXPECT_EQ(sh.balesInStock, 25);
  EXPECT_EQ(sh.balesPerTrip, 20);
  EXPECT_EQ(sh.farmerCount, 1);
  EXPECT_EQ(sh.carrierCount, 1);
  EXPECT_EQ(f.activeChildren("Bolum1/Ciftciler"), 1);
  EXPECT_EQ(f.activeChildren("Bolum1/Tasiyicilar"), 1);
  EXPECT_EQ(f.activeChildren("Bolum1/Tarlalar"), 3);
  // One pile stands for ten full bales, so 25 shows two; the harvest test sees four at 45.
  EXPECT_EQ(f.activeChildren("Bolum1/AlisverisSepeti/Yiginlar"), 2);
  EXPECT_EQ(f.barn().stockText->text, "25");
  EXPECT_TRUE(f.farmer(0).isBought);
  EXPECT_FALSE(f.farmer(1).isBought);
  EXPECT_TRUE(f.carrier(0).isBought);
  EXPECT_FALSE(f.carrier(1).isBought);
  // Scripts read the barn through the state query.
  std::map<std::string, std::string> described;
  for (auto& [k, v] : f->describeState()) described[k] = v;
  EXPECT_EQ(described["AktifToplnanMal"], "25");
  EXPECT_EQ(described["TekSeferdeTasinanYemek"], "20");
  EXPECT_EQ(described["tasiyanTasiyici"], "0");
}

TEST(FarmStart, SavedCrewsAndFieldsAreOpenedClampedToTheObjects) {
  FarmTestFarm f({.beforeBuild = [](Game& g) {
    g.save().saveInt("TarlaFarmerSayisi", 7);
    g.save().saveInt("TarlaCalisanSayisi", 20);
    g.save().saveInt("TarlaSayisi", 500);
    // The barn starts a quarter full, so this capacity of 4000 puts 1000 bales in stock.
    g.save().saveInt("MaxToplanabilenMal", 4000);
  }});
  EXPECT_EQ(f.activeChildren("Bolum1/Ciftciler"), 7);
  EXPECT_EQ(f.activeChildren("Bolum1/Tasiyicilar"), 20);
  // The saved 500 exceeds the field objects, so the count stops at however many the scene holds.
  EXPECT_EQ(f.activeChildren("Bolum1/Tarlalar"), static_cast<int>(f.fields().childCount()));
  // A thousand bales in stock show every one of the 90 piles.
  EXPECT_EQ(f.activeChildren("Bolum1/AlisverisSepeti/Yiginlar"), 90);
}

TEST(FarmGrowth, EffectiveGrowthTimeFollowsBonusesWithinItsBounds) {
  // The expected time is base * (1 - permanent / 100) / booster, held between 1 and 90 seconds.
  // For example 58.5 * 0.8 / 2 = 23.4, while 20 / 40 = 0.5 is raised to 1 and 200 is cut to 90.
  struct Case {
    float baseSeconds, permanent;
    int booster;
    float expected;
  } cases[] = {
      // The speed boost divides the whole time: a boosted field is faster.
      {60, 0, 1, 60}, {60, 50, 1, 30}, {60, 50, 10, 3}, {0, 0, 1, 1},
      {200, 0, 1, 90}, {1.5f, 100, 1, 1}, {58.5f, 20, 2, 23.4f}, {20, 0, 40, 1},
  };
  FarmTestFarm f;
  // growSeconds() works from the current values at each call, so one farm serves all the cases
  // without running frames.
  for (const Case& c : cases) {
    f.barn().baseGrowSeconds = c.baseSeconds;
    f.state().permanentSpeed = c.permanent;
    f.state().speedBoost = c.booster;
    EXPECT_NEAR(f.barn().growSeconds(), c.expected, 1e-4f) << c.baseSeconds << " " << c.permanent << " " << c.booster;
  }
}

TEST(FarmGrowth, PlotsRipenOnTheirFirstFrameBelowSeventySecondsAndQueueOnce) {
  FarmTestFarm f;
  // Half a second is long enough for the plots to ripen but ends before the first farmer is sent,
  // so no plot has left the queue yet.
  f.run(0.5);
  // Three fields are open at the start; the product relies on them having equal numbers of plots.
  const int plots = 3 * static_cast<int>(f.fields().child(0)->childCount());
  EXPECT_EQ(static_cast<int>(f.manager().ripePlots.size()), plots);
  EXPECT_EQ(f->shared<FieldManagerShared>().ripePlotCount, plots);
  WheatPlot& first = *f.fields().child(0)->child(0)->getComponent<WheatPlot>();
  EXPECT_EQ(first.bales, WheatPlot::kRipeBales);
  EXPECT_FALSE(first.isGrowing);
  // Adding a queued plot again keeps one entry.
  f.manager().addRipePlot(&first);
  EXPECT_EQ(static_cast<int>(f.manager().ripePlots.size()), plots);
}

TEST(FarmGrowth, SlowPlotsFirstGrowOnFromSeventySeconds) {
  FarmTestFarm f({.beforeBuild = [](Game& g) { g.save().saveFloat("_MakstimerToplananMal", 80); }});
  // With 80 seconds saved as the growth time, nothing is ripe after 9 seconds, but the first plots
  // are by 11.5, long before a full growth time has passed.
  f.run(9);
  EXPECT_TRUE(f.manager().ripePlots.empty());
  f.run(2.5);
  EXPECT_FALSE(f.manager().ripePlots.empty());
}

TEST(FarmHarvest, AFarmerCutsAPlotBringsTwentyBalesAndGoesHome) {
  FarmTestFarm f;
  Farmer& farmer = f.farmer(0);
  auto& sh = f.shared();
  double waited = 0;
  // Stops at the first change of stock, which is the first delivery of 25 + 20 = 45. The limit
  // keeps a farmer that never arrives from hanging the test.
  while (sh.balesInStock == 25 && waited < 120) {
    f.frame();
    waited += TestGame::kFrame;
  }
  ASSERT_EQ(sh.balesInStock, 45) << "after " << waited << " s";
  EXPECT_EQ(farmer.balesInHand, 0);
  EXPECT_TRUE(farmer.delivered);
  EXPECT_EQ(f.activeChildren("Bolum1/AlisverisSepeti/Yiginlar"), 4);
  // The plot it cut grows again from nothing.
  int growing = 0;
  // Plots waiting in the queue are ripe and hold bales, so growing with zero bales singles out the
  // one just cut.
  for (auto* field : f.fields().children())
    for (auto* p : field->children())
      if (auto* b = p->getComponent<WheatPlot>(); b && b->isGrowing && b->bales == 0) ++growing;
  EXPECT_EQ(growing, 1);
  f.run(40);
  // After 40 seconds the farmer may have been sent out again, so both outcomes pass; a farmer on a
  // job must have a target plot.
  EXPECT_TRUE(!farmer.onJob || farmer.targetPlot != nullptr) << "home and idle, or on its next job";
  EXPECT_GE(sh.balesInStock, 45);
}

TEST(FarmHarvest, AFullBarnSendsNoFarmer) {
  FarmTestFarm f;
  // Filled before the first frame, because the first farmer leaves within about a second.
  f.shared().balesInStock = f.shared().baleCapacity;
  f.run(5);
  EXPECT_FALSE(f.farmer(0).onJob);
  const std::size_t queued = f.manager().ripePlots.size();
  EXPECT_GT(queued, 0u);
  // A single free place is enough to send a farmer, even though a load is 20 bales.
  f.shared().balesInStock = f.shared().baleCapacity - 1;
  f.run(1.5);
  EXPECT_TRUE(f.farmer(0).onJob);
  EXPECT_EQ(f.manager().ripePlots.size(), queued - 1);
}

TEST(FarmHarvest, OnlyHiredIdleFarmersAreSentOnePerSecond) {
  FarmTestFarm f({.beforeBuild = [](Game& g) { g.save().saveInt("TarlaFarmerSayisi", 3); }});
  // Checks fall at 1.2, 2.2, 3.2 and 4.2 seconds, a little after each sending, so small timing
  // shifts do not matter. The fourth farmer exists but is not hired and must stay put.
  f.run(1.2);
  EXPECT_TRUE(f.farmer(0).onJob);
  EXPECT_FALSE(f.farmer(1).onJob);
  f.run(1.0);
  EXPECT_TRUE(f.farmer(1).onJob);
  EXPECT_FALSE(f.farmer(2).onJob);
  f.run(1.0);
  EXPECT_TRUE(f.farmer(2).onJob);
  f.run(1.0);
  EXPECT_FALSE(f.farmer(3).onJob);
  // Sending a farmer takes the plot out of the queue, so two farmers cannot be given the same one.
  EXPECT_NE(f.farmer(0).targetPlot, f.farmer(1).targetPlot);
}

}  // namespace
}  // namespace bc::testing
