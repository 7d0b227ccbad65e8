// The gems page of the station panel, built on a parent of the test's own:
// a gem owned is put to work on the open station, changes its speed,
// earnings or food for ten minutes, and ends on time whatever the clock does.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "core/SaveKeys.h"
#include "facilities/GemStonesPage.h"
#include "facilities/MineGems.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/GemStonesPageBuilder.h"
#include "scenes/SceneWidgets.h"
#include "stations/UpgradeStationCanvasShared.h"
#include "tests/stations/StationFarm.h"
#include "tests/support/ScreenClicks.h"

namespace bc::testing {
namespace {

const std::string kPage = "GemCanvas/Eklenti/TaslarPage";

class GemPage : public ::testing::Test {
 protected:
  StationFarm farm;
  GemStonesPage* page = nullptr;

  void SetUp() override {
    platform::GameObject* canvas = SceneWidgets::canvas(farm.game(), "GemCanvas");
    platform::GameObject* addon = SceneWidgets::panel(farm.game(), "Eklenti", canvas, {0, -100}, {1000, 1200});
    page = buildGemStonesPage(farm.game(), addon)->getComponent<GemStonesPage>();
    for (int k = 0; k < MineGems::kKinds; ++k) MineGems::count(farm.state(), k) = 1;  // setup: one of each
  }
  // The station's panel opens: the page shows for it.
  AnimalStation& show(int i) {
    AnimalStation& st = farm.station(i);
    if (!st.isBought) farm.open(i);
    st.openUpgradePanel();
    page->gameObject().setActive(false);
    page->gameObject().setActive(true);
    farm.run(0.5);
    return st;
  }
  void click(const std::string& path) {
    ASSERT_TRUE(ScreenClicks::click(farm.game(), kPage + "/" + path));
    farm.frame();
  }
  void use(int gem) {
    click("Satirlar/Satir" + std::to_string(gem) + "/Sec");
    ASSERT_TRUE(page->confirmPage->activeSelf()) << "asks before using gem " << gem;
    click("AreUSure/Evet");
  }
  bool overlayShown(int gem) { return page->overlayOf(gem)->activeInHierarchy(); }
  std::string countdown(int gem) {
    return page->overlayOf(gem)->child(2)->getComponent<platform::Text>()->text;
  }
  void advanceClock(double seconds) { farm.game().wallClock().advance(seconds); }
};

TEST_F(GemPage, EachGemChangesItsOwnStationFormula) {
  struct Case {
    int gem;
    float speed, earnings, food;
  };
  // Ruby, gold and iron on three stations; bronze, copper and silver are
  // their 1.5X fellows.
  const Case cases[] = {{0, 2, 1, 1}, {4, 1, 2, 1}, {2, 1, 1, 2}, {1, 1.5f, 1, 1}, {5, 1, 1.5f, 1}, {3, 1, 1, 1.5f}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(MineGems::kind(c.gem).name);
    AnimalStation& st = show(i++);
    const float seconds = st.currentProcessSeconds();
    const double earnings = st.earningsPerService();
    use(c.gem);
    ASSERT_TRUE(st.gemBonusActive);
    // The station's speed divisor is the gem term plus the speed boost (1).
    EXPECT_NEAR(st.currentProcessSeconds(), seconds * 2.0f / (c.speed + 1.0f), 1e-4);
    EXPECT_NEAR(st.earningsPerService(), earnings * c.earnings, earnings * 1e-6);
    st.giveFood(100000);
    EXPECT_EQ(st.foodStock, static_cast<std::int32_t>(std::trunc(c.food * static_cast<float>(st.foodCapacity))));
    EXPECT_EQ(MineGems::count(farm.state(), c.gem), 0);

    platform::SaveStore& save = farm.game().save();
    const std::int32_t n = st.stationNumber;
    EXPECT_EQ(save.loadInt(MineGems::kind(c.gem).saveKey), 0) << "the gem's count is saved with its use";
    EXPECT_TRUE(save.loadBool(keys::stationGemBonusActive(n)));
    EXPECT_EQ(save.loadInt(keys::stationGemInUse(n)), c.gem);
    EXPECT_FLOAT_EQ(save.loadFloat(keys::stationGemSpeed(n)), c.speed);
    EXPECT_FLOAT_EQ(save.loadFloat(keys::stationGemEarnings(n)), c.earnings);
    EXPECT_FLOAT_EQ(save.loadFloat(keys::stationGemFood(n)), c.food);
    EXPECT_TRUE(overlayShown(c.gem));
    EXPECT_EQ(countdown(c.gem), "10:00");
  }
}

TEST_F(GemPage, OneGemPerStationAndNoneWithoutOne) {
  AnimalStation& st = show(0);
  use(0);
  // A second gem on the same station is refused before it is asked.
  click("Satirlar/Satir4/Sec");
  EXPECT_FALSE(page->confirmPage->activeSelf());
  EXPECT_EQ(MineGems::count(farm.state(), 4), 1);
  EXPECT_FLOAT_EQ(st.gemEarningsFactor, 1);

  // A gem not owned is refused; a cancelled one is kept.
  AnimalStation& other = show(1);
  click("Satirlar/Satir0/Sec");
  EXPECT_FALSE(page->confirmPage->activeSelf()) << "no rubies left";
  click("Satirlar/Satir4/Sec");
  ASSERT_TRUE(page->confirmPage->activeSelf());
  click("AreUSure/Hayir");
  EXPECT_FALSE(other.gemBonusActive);
  EXPECT_EQ(MineGems::count(farm.state(), 4), 1);
  EXPECT_FALSE(overlayShown(4));
}

TEST_F(GemPage, TheBonusEndsAfterTenMinutesAndItsCountdownNeverGoesBelowNothing) {
  AnimalStation& st = show(0);
  const double earnings = st.earningsPerService();
  use(4);
  ASSERT_NEAR(st.earningsPerService(), 2 * earnings, earnings * 1e-6);
  advanceClock(59);
  farm.frame();
  EXPECT_EQ(countdown(4), "09:01");
  advanceClock(540);
  farm.frame();
  EXPECT_EQ(countdown(4), "00:01");
  EXPECT_TRUE(st.gemBonusActive);

  // Past the end between two of the station's once-a-second checks: the
  // page shows no time left, not a negative one, and the gem ends now.
  advanceClock(5);
  farm.frame();
  EXPECT_EQ(countdown(4), "00:00");
  EXPECT_FALSE(st.gemBonusActive);
  EXPECT_NEAR(st.earningsPerService(), earnings, earnings * 1e-6);
  EXPECT_EQ(farm.game().save().loadInt(keys::stationGemInUse(st.stationNumber)), MineGems::kNone);
  farm.frame();
  EXPECT_FALSE(overlayShown(4));
}

TEST_F(GemPage, AClockSetBackNeitherShowsNorGivesMoreThanTenMinutes) {
  AnimalStation& st = show(0);
  use(0);
  platform::WallClock& clock = farm.game().wallClock();
  clock.set(clock.nowUtc() - std::chrono::hours(1));
  farm.frame();
  EXPECT_EQ(countdown(0), "10:00") << "never more than the ten minutes";
  farm.run(1.1);  // the station's next check
  advanceClock(600);
  farm.run(1.1);
  EXPECT_FALSE(st.gemBonusActive) << "ten minutes after the clock went back, not seventy";
}

TEST_F(GemPage, AUsedGemStaysSpentAndAtWorkAfterARestart) {
  AnimalStation& st = show(0);
  use(2);
  const std::int32_t n = st.stationNumber;
  farm.reload({});
  EXPECT_EQ(farm.game().save().loadInt(MineGems::kind(2).saveKey), 0);
  AnimalStation& again = farm.station(0);
  EXPECT_TRUE(again.gemBonusActive);
  EXPECT_FLOAT_EQ(again.gemFoodFactor, 2);
  EXPECT_EQ(again.stationNumber, n);
}

}  // namespace
}  // namespace bc::testing
