// The three caps: processing at 0.7 s, variety at 10,000, three workers.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::UpgradeFarm;

// One row per cap, so a single test body can drive all three. The button and price are functions
// and not pointers because the widgets belong to a panel that exists only once the test has built
// its farm.
struct CapCase {
  const char* name;
  // Brings the station one purchase short of its cap (before the panel opens).
  std::function<void(UpgradeFarm&, AnimalStation&)> nearCap;
  std::function<void(UpgradeStationCanvas&)> buy;
  std::function<platform::Button*(UpgradeStationCanvas&)> button;
  std::function<platform::Text*(UpgradeStationCanvas&)> price;
};

// GoogleTest finds this by argument type when it prints a parameter. Without it a failing case
// would be listed as raw bytes.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class UpgradeCap : public ::testing::TestWithParam<CapCase> {};

// The order matters: the station is opened, brought near its cap, and only then is the panel
// opened, because the panel loads the counts as it opens.
TEST_P(UpgradeCap, ShowsMaxDisablesAndStopsCharging) {
  const CapCase& c = GetParam();
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  c.nearCap(f, st);
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  f.frame();
  // Shows that the cap is not reached yet. Otherwise the checks after the purchase could pass
  // without the purchase doing anything.
  ASSERT_NE(c.price(p)->text, "MAX");
  ASSERT_TRUE(c.button(p)->interactable);

  c.buy(p);
  const double left = f.state().money();
  // The step that reaches the cap is still paid for. The amount left afterwards is the mark
  // against which the refused purchase is compared.
  EXPECT_LT(left, 1e9);
  EXPECT_EQ(c.price(p)->text, "MAX");
  EXPECT_FALSE(c.button(p)->interactable);
  // Money stays plentiful, yet the frame step keeps it off, and a further
  // purchase charges nothing.
  f.run(0.5);
  EXPECT_FALSE(c.button(p)->interactable);
  EXPECT_EQ(c.price(p)->text, "MAX");
  c.buy(p);
  EXPECT_EQ(f.state().money(), left);
  // The refresh every 3 s keeps "MAX" too.
  f.run(3.5);
  EXPECT_EQ(c.price(p)->text, "MAX");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeCap,
    ::testing::Values(
        CapCase{"WaitTimeAtSevenTenths",
                [](UpgradeFarm&, AnimalStation& st) {
                  // 1.41 / 2 is above the floor; one step brings it to 0.7.
                  st.processSeconds = 1.41f;
                  st.currentProcessSeconds();
                },
                [](UpgradeStationCanvas& p) { p.buyWaitTimeStep(); },
                [](UpgradeStationCanvas& p) { return p.ui.waitTimeButton; },
                [](UpgradeStationCanvas& p) { return p.ui.waitTimePrice; }},
        CapCase{"VarietyAtTenThousand",
                [](UpgradeFarm& f, AnimalStation&) { f.save().saveInt("BolgeParaartiriciupgkac2", 9999); },
                [](UpgradeStationCanvas& p) { p.buyVarietyStep(); },
                [](UpgradeStationCanvas& p) { return p.ui.varietyButton; },
                [](UpgradeStationCanvas& p) { return p.ui.varietyPrice; }},
        CapCase{"ThreeWorkers",
                [](UpgradeFarm& f, AnimalStation& st) {
                  // The station starts with one worker, so this makes two. The saved count is set
                  // to match, and the next hire is the third and last.
                  st.addWorker();
                  f.save().saveInt("Managersayisi2", 2);
                },
                [](UpgradeStationCanvas& p) { p.hireWorker(); },
                [](UpgradeStationCanvas& p) { return p.ui.hireButton; },
                [](UpgradeStationCanvas& p) { return p.ui.hirePrice; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeCap, ProcessingFloorStaysWhileTheUnflooredTimeReachesIt) {
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  // A step takes 0.01 off, and the service time is half of this value: 1.41 / 2 = 0.705 before the
  // step and 1.40 / 2 = 0.70 after it.
  st.processSeconds = 1.41f;
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  p.buyWaitTimeStep();
  // Compared with "at most" because the unfloored time may end a rounding error below 0.7, while
  // the floored time on the next line has to equal it.
  EXPECT_LE(st.unflooredProcessSeconds, 0.7f);
  EXPECT_FLOAT_EQ(st.currentProcessSeconds(), 0.7f);
  EXPECT_EQ(p.ui.speed->text, "Service Speed : <sprite index=0 tint=1><color=#FF8732><b>0.70/s</b></color>");
}

TEST(UpgradeCap, WorkersShownAsTheyAreHired) {
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  p.hireWorker();
  p.hireWorker();
  // One hire more than there is room for: 1 worker plus two hires is 3, so this call must change
  // neither the count nor the money.
  p.hireWorker();
  EXPECT_EQ(st.workerCount, 3);
  EXPECT_EQ(f.savedInt("Managersayisi2"), 3);
  EXPECT_EQ(p.ui.workers->text, "Workers : <sprite index=0 tint=1><color=#FFC790><b>3/3</b></color>");
  EXPECT_TRUE(st.workerObject3 && st.workerObject3->activeSelf());
  // 4000 for the second worker, 8000 for the third, nothing for a fourth.
  EXPECT_DOUBLE_EQ(f.state().money(), 1e9 - 12000);
}

}  // namespace
}  // namespace bc
