// Milestones: where they fall, what they give, and how they carry on after a restart.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::UpgradeFarm;

// Buys wait-time steps until `rows` milestones have passed; returns the upgrade
// totals at which each one fell (the total the paid step reached).
std::vector<int> milestonesUntil(UpgradeFarm& f, UpgradeStationCanvas& p, std::size_t rows, bool frames) {
  std::vector<int> at;
  auto& sh = f.game().shared<UpgradeStationCanvasShared>();
  for (int guard = 0; guard < 2000 && at.size() < rows; ++guard) {
    const int row = p.milestoneRow;
    const int total = sh.shownUpgradeTotal;
    (guard % 3 == 0) ? p.buyVarietyStep() : p.buyWaitTimeStep();
    if (p.milestoneRow != row) at.push_back(total + 1);
    if (frames) f.frame();
  }
  return at;
}

class MilestoneSequence : public ::testing::TestWithParam<bool> {};

TEST_P(MilestoneSequence, FallsAtTheBandedTotals) {
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  f.money(1e12);
  UpgradeStationCanvas& p = f.openPanel(0);
  EXPECT_EQ(milestonesUntil(f, p, 8, GetParam()), (std::vector<int>{20, 40, 60, 80, 120, 160, 210, 260}));
  EXPECT_EQ(p.nextMilestoneAt, 310);
  EXPECT_EQ(f.savedInt("AktifMilestoneMegaUpgrade2"), 310);
  EXPECT_EQ(f.savedInt("AktifSatirMilestoneMegaUpgrade2"), 9);
  // Eight milestones: +60, +80, ... +200 per service, 20 more food each, 12 animals at most.
  EXPECT_EQ(st.milestonesPassed, 9);
  EXPECT_DOUBLE_EQ(st.milestoneEarnings, 1 + 1040);
  EXPECT_EQ(st.foodCapacity, 20 + 8 * 20);
  EXPECT_EQ(st.youngAnimalCap, 12);
  EXPECT_EQ(p.ui.nextMilestone->text, "310 Level");
  EXPECT_EQ(p.ui.milestoneReward->text, "+220");
}

INSTANTIATE_TEST_SUITE_P(FramesBetweenSteps, MilestoneSequence, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OneStepPerFrame" : "AllInOneFrame"; });

TEST(Milestone, FirstOneAddsAFreeCount) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  auto& sh = f.game().shared<UpgradeStationCanvasShared>();
  for (int k = 0; k < 17; ++k) p.buyWaitTimeStep();
  EXPECT_EQ(sh.shownUpgradeTotal, 19);
  EXPECT_EQ(p.milestoneRow, 1);
  f.frame();
  ASSERT_NE(p.ui.milestoneBar, nullptr);
  EXPECT_FLOAT_EQ(p.ui.milestoneBar->value(), 19);  // 20 + 19 - 20 of 20
  p.buyWaitTimeStep();
  EXPECT_EQ(sh.shownUpgradeTotal, 21);
  EXPECT_EQ(p.waitTimeSteps, 19);
  EXPECT_EQ(p.varietySteps, 2);
  EXPECT_EQ(p.ui.level->text, "21");
  EXPECT_EQ(p.milestoneRow, 2);
  EXPECT_EQ(f.station(0).milestonesPassed, 2);
  EXPECT_FLOAT_EQ(p.ui.milestoneBar->value(), 1);  // 20 + 21 - 40 of 20
  // The free count raises the variety price once it is recomputed, here when
  // the panel opens again: 4 x (2 + 1 + 2) + 2 instead of 4 x (1 + 1 + 2) + 1.
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, 17);
  f.closePanel();
  f.openPanel(0);
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, 22);
}

struct ResumeCase {
  const char* name;
  int stopAfter;  // milestones before the restart
  std::vector<int> next;
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class MilestoneResume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(MilestoneResume, ContinuesFromTheSavedRowAfterARestart) {
  const ResumeCase& c = GetParam();
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e12);
  milestonesUntil(f, f.openPanel(0), static_cast<std::size_t>(c.stopAfter), true);
  f.closePanel();
  f.reload();
  f.money(1e12);
  EXPECT_EQ(milestonesUntil(f, f.openPanel(0), c.next.size(), true), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MilestoneResume,
    ::testing::Values(ResumeCase{"AtRowThree", 2, {60, 80, 120}}, ResumeCase{"AtRowFive", 4, {120, 160, 210}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Milestone, AnotherStationsBandDoesNotLeakIn) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.station(1).OpenStation();
  f.money(1e12);
  // Station 0 reaches row 6 (band 50), then station 1 runs from row 1.
  milestonesUntil(f, f.openPanel(0), 5, true);
  f.closePanel();
  EXPECT_EQ(milestonesUntil(f, f.openPanel(1), 4, true), (std::vector<int>{20, 40, 60, 80}));
}

}  // namespace
}  // namespace bc
