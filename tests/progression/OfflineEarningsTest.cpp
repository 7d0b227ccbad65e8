// The welcome-back payout, played through the screen on the wall clock: the
// farm goes to the background, the clock moves on, and the player takes the
// amount plain, tripled for crystals or doubled, once each.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "tests/progression/RewardFarm.h"

namespace bc {
namespace {

using testing::RewardFarm;

const std::string kPanel = RewardFarm::kOffline;

// A rate of 1000 a second is credited at a quarter, plus the 50 % offline
// bonus of a new game: 375 a second away.
constexpr double kSevenHours = 250.0 * 25200 * 1.5;  // 9,450,000
constexpr double kTenHours = 250.0 * 36000 * 1.5;    // 13,500,000: the limit

platform::Button& button(RewardFarm& f, const std::string& name) {
  return *f.game().findPath(kPanel + "/" + name)->getComponent<platform::Button>();
}

TEST(OfflineEarnings, EachReturnPaysItsTimeAwayOnceByTheWayThePlayerChooses) {
  RewardFarm f("bc-offline-returns");

  // Seven hours away: under the limit, nothing cut off.
  f.returnAfter("2026-12-23T00:00:00Z", "2026-12-23T07:00:00Z", "1000");
  ASSERT_TRUE(f.shown(kPanel)) << "the welcome-back panel greets the player";
  EXPECT_TRUE(f.game().state().panelOpen);
  EXPECT_EQ(f.play.text(kPanel + "/Title"), "WELCOME BOSS!");
  EXPECT_EQ(f.play.text(kPanel + "/TimeRow/Time"), "07:00:00");
  EXPECT_EQ(f.play.text(kPanel + "/Amount"), "9.45 M");
  EXPECT_EQ(f.play.text(kPanel + "/Limit"), "10 HOUR LIMIT");
  EXPECT_EQ(f.play.text(kPanel + "/CutOff"), "");
  double before = f.money();
  // The second tap lands while the panel closes.
  f.play.sh("press " + kPanel + "/Collect\npress " + kPanel + "/Collect\n");
  EXPECT_DOUBLE_EQ(f.money() - before, kSevenHours) << "paid once";
  EXPECT_EQ(f.newestInfo(), "$9.45 M Earned");
  EXPECT_TRUE(f.shown("MainCanvas/CanvasEffects/CashEffect")) << "the cash flies to the bar";
  f.play.sh("run 1\n");
  EXPECT_FALSE(f.shown(kPanel));
  EXPECT_FALSE(f.game().state().panelOpen);

  // Three days away: ten hours paid, the rest said so.
  f.returnAfter("2026-12-24T00:00:00Z", "2026-12-27T00:00:00Z", "1000");
  ASSERT_TRUE(f.shown(kPanel));
  EXPECT_EQ(f.play.text(kPanel + "/TimeRow/Time"), "10:00:00");
  EXPECT_EQ(f.play.text(kPanel + "/Amount"), "13.5 M");
  EXPECT_EQ(f.play.text(kPanel + "/CutOff"), "Away 72 h 0 min, paid for 10 h 0 min: 62 h 0 min not counted");
  ASSERT_EQ(f.crystals(), 20) << "a new game's crystals: exactly the triple's price";
  EXPECT_TRUE(button(f, "Triple").interactable);
  before = f.money();
  f.play.sh("press " + kPanel + "/Triple\npress " + kPanel + "/Triple\n");
  EXPECT_DOUBLE_EQ(f.money() - before, 3 * kTenHours);
  EXPECT_EQ(f.crystals(), 0);
  EXPECT_EQ(f.game().save().loadInt(keys::crystals), 0) << "the crystals paid are on disk with the money";
  EXPECT_EQ(f.newestInfo(), "$40.5 M Earned");
  f.play.sh("run 1\n");

  // Seven hours again: no crystals left for the triple, and the double
  // waits its ten seconds.
  f.returnAfter("2026-12-27T01:00:00Z", "2026-12-27T08:00:00Z", "1000");
  ASSERT_TRUE(f.shown(kPanel));
  EXPECT_FALSE(button(f, "Triple").interactable);
  EXPECT_FALSE(button(f, "Double").interactable);
  EXPECT_TRUE(f.shown(kPanel + "/Double/Loading"));
  f.play.sh("run 10\n");
  ASSERT_TRUE(button(f, "Double").interactable);
  EXPECT_FALSE(f.shown(kPanel + "/Double/Loading"));
  before = f.money();
  f.play.sh("press " + kPanel + "/Double\n");
  EXPECT_DOUBLE_EQ(f.money() - before, (kSevenHours + 100) * 2);
  EXPECT_EQ(f.newestInfo(), "$18.9 M Earned");
  f.play.sh("run 1\n");
  EXPECT_FALSE(f.shown(kPanel));
  EXPECT_FALSE(f.game().state().panelOpen);

  // After a doubled claim the run offers nothing more.
  before = f.money();
  f.returnAfter("2026-12-27T09:00:00Z", "2026-12-27T16:00:00Z", "1000");
  f.play.sh("run 2\n");
  EXPECT_FALSE(f.shown(kPanel));
  EXPECT_DOUBLE_EQ(f.money(), before);
}

TEST(OfflineEarnings, AStartAfterTimeAwayGreetsThePlayerWithThePayout) {
  RewardFarm f("bc-offline-start");
  f.play.sh("save.set timesaved text 2026-12-23T00:00:00Z\nsave.set SecondlyCash text 1000\n"
            "clock 2026-12-23T07:00:00Z\nrestart\nrun 8\n");
  ASSERT_TRUE(f.shown(kPanel)) << "the game started seven hours after it last ran";
  // The boot's few seconds count as time away too.
  const std::string shownTime = f.play.text(kPanel + "/TimeRow/Time");
  ASSERT_EQ(shownTime.substr(0, 7), "07:00:0");
  const double credited = 25200 + std::stoi(shownTime.substr(6));
  const double before = f.money();
  f.play.sh("press " + kPanel + "/Collect\nrun 1\n");
  EXPECT_DOUBLE_EQ(f.money() - before, 250.0 * 1.5 * credited);
  EXPECT_FALSE(f.game().state().panelOpen);
}

TEST(OfflineEarnings, AReturnThatEarnsNothingOffersNothingAndUsesTheTimeUp) {
  struct Case {
    const char* what;
    bool zoneOpen;
    const char* leftAt;
    const char* back;
  };
  const Case cases[] = {
      // A new farm's last rate is "100": an empty farm must not earn 1.35 M.
      {"no zone open", false, "2026-12-23T00:00:00Z", "2026-12-23T10:00:00Z"},
      {"the clock set back a day", true, "2026-12-23T00:00:00Z", "2026-12-22T00:00:00Z"},
      {"away 30 seconds", true, "2026-12-23T00:00:00Z", "2026-12-23T00:00:30Z"},
      {"a damaged save time", true, "yesterday", "2026-12-23T10:00:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardFarm f("bc-offline-nothing", c.zoneOpen);
    const double before = f.money();
    f.returnAfter(c.leftAt, c.back, "100");
    f.play.sh("run 2\n");
    EXPECT_FALSE(f.shown(kPanel));
    EXPECT_FALSE(f.game().state().panelOpen) << "the farm takes taps";
    EXPECT_DOUBLE_EQ(f.money(), before);
    // The time away is used up: it is not offered on a later start either.
    EXPECT_EQ(f.game().save().loadText(keys::lastRunTime).substr(0, 13), std::string(c.back).substr(0, 13));
    f.play.sh("save.set AcilanToplamBolge int 1\nrestart\nrun 10\n");
    EXPECT_FALSE(f.shown(kPanel));
    EXPECT_DOUBLE_EQ(f.money(), before);
  }
}

}  // namespace
}  // namespace bc
