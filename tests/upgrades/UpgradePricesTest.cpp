// What the upgrade panel and the purchase rows charge, and what they show.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::UpgradeFarm;

struct PanelPriceCase {
  const char* name;
  std::int32_t age;
  float multiplier;
  int station;
  // After opening: counts 1 and 1, row 1, one worker.
  double waitTimeCost, varietyCost, worker;
  const char* workerText;
};

void PrintTo(const PanelPriceCase& c, std::ostream* os) { *os << c.name; }

class PanelPrices : public ::testing::TestWithParam<PanelPriceCase> {};

TEST_P(PanelPrices, FollowCountsRowAndStationNumber) {
  const PanelPriceCase& c = GetParam();
  UpgradeFarm::Options o;
  o.age = c.age;
  o.ageMultiplier = c.multiplier;
  UpgradeFarm f(o);
  f.station(c.station).OpenStation();
  f.money(1e12);
  UpgradeStationCanvas& p = f.openPanel(c.station);
  ASSERT_TRUE(p.ready());
  EXPECT_DOUBLE_EQ(p.nextWaitTimePrice, c.waitTimeCost);
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, c.varietyCost);
  EXPECT_DOUBLE_EQ(p.nextWorkerPrice, c.worker);
  EXPECT_EQ(p.ui.hirePrice->text, std::string("<sprite index=0 tint=1>") + c.workerText);

  // Each step raises its own price by base x factor + 1 and leaves the other alone.
  const double base = f.station(c.station).waitTimeBasePrice * p.stepPriceFactor;
  p.buyWaitTimeStep();
  EXPECT_DOUBLE_EQ(p.nextWaitTimePrice, c.waitTimeCost + base + 1);
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, c.varietyCost);
  // Hiring the second worker doubles the worker price.
  p.hireWorker();
  EXPECT_DOUBLE_EQ(p.nextWorkerPrice, c.worker * 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelPrices,
    ::testing::Values(
        // Chicken pen, n = 2: 3 x 1 x (1 + 1 + 2) + 1 and 4 x 1 x 4 + 1; worker 400 x 10.
        PanelPriceCase{"FirstStationFirstAge", 1, 1, 0, 13, 17, 4000, "4,000"},
        // Sheep pen in the second age, n = 4, factor 3: 20 x 3 x 6 + 1 and 25 x 3 x 6 + 1;
        // worker 129,000 x 2 x 2 x 10.
        PanelPriceCase{"ThirdStationSecondAge", 2, 3, 2, 361, 451, 5'160'000, "5.16 M"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelPrices, ShowCurrencySpriteAndShortScale) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(100);
  UpgradeStationCanvas& p = f.openPanel(0);
  EXPECT_EQ(p.ui.waitTimePrice->text, "<sprite index=0 tint=1>13");
  EXPECT_EQ(p.ui.varietyPrice->text, "<sprite index=0 tint=1>17");
  // Not affordable: the hire button is off, the others on.
  f.frame();
  EXPECT_FALSE(p.ui.hireButton->interactable);
  EXPECT_TRUE(p.ui.waitTimeButton->interactable);
  EXPECT_TRUE(p.ui.varietyButton->interactable);
  f.money(12);
  f.frame();
  EXPECT_FALSE(p.ui.waitTimeButton->interactable);
  EXPECT_FALSE(p.ui.varietyButton->interactable);
  // Too little money buys nothing and takes nothing.
  p.buyWaitTimeStep();
  p.buyVarietyStep();
  p.hireWorker();
  EXPECT_EQ(f.state().money(), 12);
  EXPECT_EQ(p.waitTimeSteps, 1);
  EXPECT_EQ(p.varietySteps, 1);
  EXPECT_FLOAT_EQ(f.station(0).processSeconds, 15.0f);
}

TEST(PanelPrices, StepsSpendAndApplyTheirEffect) {
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  f.money(1000);
  UpgradeStationCanvas& p = f.openPanel(0);
  p.buyWaitTimeStep();
  EXPECT_DOUBLE_EQ(f.state().money(), 1000 - 13);
  EXPECT_FLOAT_EQ(st.processSeconds, 14.99f);
  EXPECT_FLOAT_EQ(f.save().loadFloat("BolgeProccess2"), 14.99f);
  p.buyVarietyStep();
  EXPECT_DOUBLE_EQ(f.state().money(), 1000 - 13 - 17);
  EXPECT_FLOAT_EQ(st.varietyFactor, 2.0f);
  EXPECT_FLOAT_EQ(f.save().loadFloat("BolgeParaartirici2"), 2.0f);
  // The money on disk follows each step, not only the closing.
  EXPECT_EQ(f.save().loadText("Para"), "970");
  EXPECT_EQ(f.game().shared<UpgradeStationCanvasShared>().shownUpgradeTotal, 4);
  EXPECT_EQ(p.ui.level->text, "4");
  p.hireWorker();
  EXPECT_EQ(st.workerCount, 1);  // 4000 is out of reach
  f.money(4000);
  p.hireWorker();
  EXPECT_EQ(st.workerCount, 2);
  EXPECT_EQ(f.savedInt("Managersayisi2"), 2);
  EXPECT_EQ(f.state().money(), 0);
}

// A milestone's free variety count reaches the variety price only when that
// price is next recomputed: at the next variety step or when the panel opens
// again, never through the texts' refresh.
struct MilestonePriceCase {
  const char* name;
  bool byVariety;     // the step that passes the milestone
  double whileOpen;   // the next variety step's price with the panel left open
  double afterReopen;
};

void PrintTo(const MilestonePriceCase& c, std::ostream* os) { *os << c.name; }

class MilestonePrice : public ::testing::TestWithParam<MilestonePriceCase> {};

// 36 variety steps and 1 wait-time step at the first station, with the next
// milestone at 38: the next step of either kind reaches it.
UpgradeStationCanvas& passMilestone(UpgradeFarm& f, bool byVariety) {
  f.station(0).OpenStation();
  f.save().saveInt("BolgeParaartiriciupgkac2", 36);
  f.save().saveInt("AktifMilestoneMegaUpgrade2", 38);
  f.money(1e6);
  UpgradeStationCanvas& p = f.openPanel(0);
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, 4 * (36 + 1 + 2) + 36);
  byVariety ? p.buyVarietyStep() : p.buyWaitTimeStep();
  EXPECT_EQ(p.milestoneRow, 2);
  return p;
}

TEST_P(MilestonePrice, FreeCountIsPricedOnlyWhenThePriceIsRecomputed) {
  const MilestonePriceCase& c = GetParam();
  UpgradeFarm f;
  UpgradeStationCanvas& p = passMilestone(f, c.byVariety);
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, c.whileOpen);
  f.run(3.5);  // past a texts' refresh
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, c.whileOpen);
  EXPECT_EQ(p.ui.varietyPrice->text, "<sprite index=0 tint=1>" + std::to_string(static_cast<int>(c.whileOpen)));
  const double before = f.state().money();
  p.buyVarietyStep();
  EXPECT_DOUBLE_EQ(before - f.state().money(), c.whileOpen);

  UpgradeFarm g;
  UpgradeStationCanvas& q = passMilestone(g, c.byVariety);
  g.closePanel();
  g.openPanel(0);
  EXPECT_DOUBLE_EQ(q.nextVarietyPrice, c.afterReopen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MilestonePrice,
    ::testing::Values(
        // 4 x (37 + 1 + 2) + 37, and with the free count 4 x (38 + 3) + 38.
        MilestonePriceCase{"VarietyStep", true, 197, 202},
        // The wait-time step leaves the variety price alone: 4 x (36 + 3) + 36.
        MilestonePriceCase{"WaitTimeStep", false, 192, 197}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelTexts, RichTextForms) {
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  UpgradeStationCanvas& p = f.openPanel(0);
  // (1 + 5) per service without bonuses; processing 15 / 2.
  EXPECT_EQ(p.ui.earnings->text, "Earnings per Sale : <sprite index=0 tint=1><color=#60FFD8><b>6</b></color>");
  EXPECT_EQ(p.ui.speed->text, "Service Speed : <sprite index=0 tint=1><color=#FF8732><b>7.50/s</b></color>");
  EXPECT_EQ(p.ui.workers->text, "Workers : <sprite index=0 tint=1><color=#FFC790><b>1/3</b></color>");
  EXPECT_EQ(p.ui.food->text, "Straw : <sprite index=0 tint=1><color=#FEF28F><b>20/20</b></color>");
  EXPECT_EQ(p.ui.milestoneReward->text, "+60");
  EXPECT_EQ(p.ui.nextMilestone->text, "20 Level");
  EXPECT_EQ(p.ui.stationName->text, "Chicken");
  EXPECT_EQ(p.ui.waitTimeStep->text, "+0.01/sec");
  EXPECT_EQ(p.ui.hireStep->text, "+1 Worker");
  EXPECT_EQ(p.ui.waitTimeTitle->text, "WORKER TRAINING");
  EXPECT_EQ(p.ui.animalPicture->sprite, "Animalicons/chicken");
  // The food text follows the pen every frame.
  st.foodStock = 7;
  f.frame();
  EXPECT_EQ(p.ui.food->text, "Straw : <sprite index=0 tint=1><color=#FEF28F><b>7/20</b></color>");
}

}  // namespace
}  // namespace bc
