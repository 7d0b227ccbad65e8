// Holding an upgrade button: its timing, its bursts, and that nothing bought is forgotten.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::UpgradeFarm;

// Holds the upgrade panel's buttons down for counted frames or seconds and checks the steps
// bought, the money spent, the counts saved and the bursts shown. Step counts start at 1, so a
// count of 4 means three bought. Money goes at each step, but the counts reach the save only about
// a tenth of a second after release, so pausing, quitting or losing the panel must write them at
// once. Tests that depend on exact timing step frame by frame; the others just run long enough.
constexpr float kFrame = 0.03f;  // a frame length that keeps the thresholds off float edges

struct HoldCase {
  const char* name;
  int frames;  // frames held
  int steps;   // steps bought
};

// googletest finds this by the argument's namespace and prints the case name in place of raw
// bytes.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class HoldTiming : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldTiming, RepeatsAfterATenthThenEveryTwentieth) {
  const HoldCase& c = GetParam();
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  f.waitTimeButton()->pointerDown();
  for (int k = 0; k < c.frames; ++k) f->step(kFrame);
  f.waitTimeButton()->pointerUp();
  EXPECT_EQ(p.waitTimeSteps - 1, c.steps);
  // Each step takes 0.01 s off the 15 s process, so the 11 steps of the long hold leave 14.89 s.
  EXPECT_NEAR(f.station(0).processSeconds, 15.0f - 0.01f * static_cast<float>(c.steps), 1e-4f);
}

// The first step falls on frame 5 (0.15 s), then one on every second frame, as 0.05 s is only
// passed after two frames of 0.03 s. The time left over is not carried on: 25 frames give (25 - 5)
// / 2 + 1 = 11 steps.
INSTANTIATE_TEST_SUITE_P(Cases, HoldTiming,
                         ::testing::Values(
                             // 0.09 s and 0.12 s held: the first step needs more than 0.05 s past the first 0.1 s.
                             HoldCase{"NinetyMillis", 3, 0}, HoldCase{"HundredTwentyMillis", 4, 0},
                             HoldCase{"FirstStep", 5, 1}, HoldCase{"BeforeTheSecond", 6, 1},
                             HoldCase{"SecondStep", 7, 2}, HoldCase{"LongHold", 25, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hold, BuysNothingBeforeTheTutorialIsDone) {
  UpgradeFarm::Options o;
  o.guideDone = 0;
  UpgradeFarm f(o);
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  f.varietyButton()->pointerDown();
  // A full second is far longer than the 0.15 s a first step needs, so only the unfinished
  // tutorial can stop it.
  f.run(1);
  f.varietyButton()->pointerUp();
  EXPECT_EQ(p.varietySteps, 1);
  EXPECT_EQ(f.state().money(), 1e9);
}

TEST(Hold, StopsBuyingWhenTheMoneyRunsOut) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  // Variety steps cost 17, 22, 27, ...: 66 buys three.
  f.money(66);
  UpgradeStationCanvas& p = f.openPanel(0);
  f.varietyButton()->pointerDown();
  f.run(2);
  f.varietyButton()->pointerUp();
  // 17 + 22 + 27 spends the 66 exactly, and two seconds leave ample time for a fourth step if it
  // were wrongly allowed.
  EXPECT_EQ(p.varietySteps, 4);
  EXPECT_DOUBLE_EQ(f.state().money(), 0);
}

TEST(Hold, ReleaseSavesTheCountsATenthLater) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  f.waitTimeButton()->pointerDown();
  for (int k = 0; k < 9; ++k) f->step(kFrame);  // three steps
  f.waitTimeButton()->pointerUp();
  ASSERT_EQ(p.waitTimeSteps, 4);
  // Still the starting count: the steps are paid for but not yet written.
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 1);
  f->step(kFrame);
  f->step(kFrame);
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 1);  // 0.06 s after release
  f->step(kFrame);
  f->step(kFrame);
  f->step(kFrame);
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 4);
  // The total adds both counts: 4 for wait time and the untouched 1 for variety.
  EXPECT_EQ(f.savedInt("GenelUpgradeToplami2"), 5);
  EXPECT_FALSE(p.unsavedCounts());
}

struct InterruptCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas below capture nothing.
  void (*interrupt)(UpgradeFarm&);
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

class HoldInterrupted : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(HoldInterrupted, KeepsEveryStepPaidFor) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  f.varietyButton()->pointerDown();
  f.run(1.5);
  // Noted before the interruption, to compare with what the next start loads.
  const int bought = p.varietySteps;
  const double balance = f.state().money();
  const float factor = f.station(0).varietyFactor;
  ASSERT_GT(bought, 10);
  GetParam().interrupt(f);
  // Written at once, with the button still held.
  EXPECT_TRUE(f.hold(f.varietyButton()).held);
  EXPECT_EQ(f.savedInt("BolgeParaartiriciupgkac2"), bought);
  EXPECT_EQ(f.savedInt("GenelUpgradeToplami2"), bought + 1);
  // The process ends here; the next start finds what was paid for.
  f.reload();
  // Balance and factor are checked together: money saved without its steps would mean the player
  // paid for nothing.
  EXPECT_DOUBLE_EQ(f.state().money(), balance);
  EXPECT_FLOAT_EQ(f.station(0).varietyFactor, factor);
  UpgradeStationCanvas& again = f.openPanel(0);
  EXPECT_EQ(again.varietySteps, bought);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldInterrupted,
                         ::testing::Values(InterruptCase{"Pause", [](UpgradeFarm& f) { f->notifyPause(true); }},
                                           InterruptCase{"Quit", [](UpgradeFarm& f) { f->notifyQuit(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hold, ATapBuysOneStep) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  platform::Button* b = f.waitTimeButton();
  b->pointerDown();
  b->pointerUp();
  // No frame passes between press and release, so the hold buys nothing and the click buys the
  // step.
  b->click();
  EXPECT_EQ(p.waitTimeSteps, 2);
  f.run(0.2);
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 2);
  // A hold that bought steps adds none on its closing click.
  b->pointerDown();
  // Five frames buy exactly one step, taking the count from 2 to 3; the click that follows must
  // not make it 4.
  for (int k = 0; k < 5; ++k) f->step(kFrame);
  b->pointerUp();
  b->click();
  EXPECT_EQ(p.waitTimeSteps, 3);
}

TEST(Hold, EveryFifthStepBurstsOnTheButton) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  f.openPanel(0);
  UpgradeHoldToRepeat& h = f.hold(f.waitTimeButton());
  platform::GameObject* layer = h.effectLayer;
  ASSERT_NE(layer, nullptr);
  auto bursts = [&] {
    std::string names;
    // Destroyed children are skipped, so only live bursts are named.
    for (platform::GameObject* c : layer->children())
      if (!c->destroyed()) names += c->name() + " ";
    return names;
  };
  f.waitTimeButton()->pointerDown();
  // Steps at frames 5, 7, 9, ...: the fifth at frame 13, the tenth at frame 23.
  for (int k = 0; k < 12; ++k) f->step(kFrame);
  // Twelve frames hold four steps, at frames 5, 7, 9 and 11.
  EXPECT_EQ(bursts(), "");
  f->step(kFrame);
  EXPECT_EQ(bursts(), "Eff2 ");
  platform::GameObject* first = layer->children().front();
  EXPECT_FLOAT_EQ(first->localScale().x, UpgradeHoldToRepeat::kBurstScale);
  for (int k = 0; k < 10; ++k) f->step(kFrame);
  EXPECT_EQ(bursts(), "Eff2 Eff3 ");
  f.waitTimeButton()->pointerUp();
  // Bursts clear themselves.
  f.run(1.5);
  EXPECT_EQ(bursts(), "");
  // Eff2 and Eff3 have been used, so 4 comes next.
  EXPECT_EQ(h.nextBurst, 4);
}

TEST(Hold, NoBurstWhenTheFifthStepDisablesTheButton) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  // Wait steps cost 13, 17, 21, 25, 29: enough for exactly five.
  f.money(105);
  f.openPanel(0);
  UpgradeHoldToRepeat& h = f.hold(f.waitTimeButton());
  f.waitTimeButton()->pointerDown();
  // The fifth step falls on frame 13 and spends the last of the 105; the other seven frames can
  // buy nothing.
  for (int k = 0; k < 20; ++k) f->step(kFrame);
  f.waitTimeButton()->pointerUp();
  // The step count does reach the burst mark, so the empty layer below comes from the disabled
  // button, not from a missing step.
  EXPECT_EQ(h.totalHeldSteps, 5);
  EXPECT_TRUE(h.effectLayer->children().empty());
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

TEST(Hold, EndsAndSavesWhenThePanelIsNoLongerOpen) {
  testing::UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  UpgradeHoldToRepeat& h = f.hold(f.waitTimeButton());
  f.waitTimeButton()->pointerDown();
  f.run(0.5);
  const int bought = p.waitTimeSteps;
  // More than 2 means that at least two steps were bought and there is something to save.
  ASSERT_GT(bought, 2);
  f.state().panelOpen = false;  // e.g. the camera left the zone
  f.frame();
  // The pointer was never released; the closed panel alone ends the hold.
  EXPECT_FALSE(h.held);
  f.run(0.5);
  // Another half second would have bought more steps had the hold gone on.
  EXPECT_EQ(p.waitTimeSteps, bought);
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), bought);
}

}  // namespace
}  // namespace bc
