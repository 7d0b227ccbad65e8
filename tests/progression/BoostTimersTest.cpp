// The two boosts, claimed through their offer icons: the earnings boost runs
// on the UTC clock and survives a restart, the speed boost runs on seconds
// of play and does not.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/DateTimeText.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "progression/EarningsBoost.h"
#include "progression/SpeedBoost.h"
#include "tests/progression/RewardFarm.h"
#include "ui/PageButtonLayer.h"

namespace bc {
namespace {

using testing::RewardFarm;

const std::string kReward = RewardFarm::kReward;
const std::string kEarnCountdown = "CanvasPages/EarnBoostTimer";
const std::string kSpeedCountdown = "CanvasPages/SpeedBoostTimer";

// Three visitors served, so the offer icons come.
void servedThree(RewardFarm& f) { f.play.sh("save.set HizmetverileninsanSayisi int 3\nrestart\nrun 8\n"); }

// Waits for an offer icon, then claims its reward by tapping it and the
// panel's claim button.
void claimOffer(RewardFarm& f, const std::string& icon) {
  const std::string path = "CanvasPages/Side/" + icon;
  ASSERT_TRUE(f.waitFor(path)) << icon << " never offered";
  f.play.sh("tap " + path + "\nrun 0.2\n");
  ASSERT_TRUE(f.shown(kReward));
  f.play.sh("press " + kReward + "/Claim\nrun 2\n");
  ASSERT_FALSE(f.shown(kReward));
  ASSERT_FALSE(f.game().state().panelOpen);
}

std::int64_t nowSeconds(RewardFarm& f) {
  return std::chrono::duration_cast<std::chrono::seconds>(f.game().wallClock().nowUtc().time_since_epoch()).count();
}

TEST(EarningsBoost, ItsCountdownAndItsEffectEndTogetherAlsoAfterARestart) {
  RewardFarm f("bc-earn-boost");
  servedThree(f);
  claimOffer(f, "Cash");
  ASSERT_EQ(f.game().state().earningsBoost, 2);
  EXPECT_EQ(f.game().save().loadInt(keys::earnBoost), 2);
  const auto start = secondsFromText(f.game().save().loadText(keys::earnBoostStart));
  ASSERT_TRUE(start);
  ASSERT_TRUE(f.shown(kEarnCountdown));
  // About two seconds into five minutes.
  EXPECT_EQ(f.play.text(kEarnCountdown + "/Text").substr(0, 3), "4:5");

  // Restarted a minute in: a restarted boost lasts 4 minutes from its start.
  f.play.sh("run 58\nrestart\nrun 8\n");
  ASSERT_EQ(f.game().state().earningsBoost, 2);
  while (nowSeconds(f) < *start + 236) f.play.sh("run 1\n");
  EXPECT_EQ(f.game().state().earningsBoost, 2);
  ASSERT_TRUE(f.shown(kEarnCountdown));
  // The text is refreshed once a second, so it may be a second behind.
  const std::string nearEnd = f.play.text(kEarnCountdown + "/Text");
  const std::int64_t left = *start + 240 - nowSeconds(f);
  EXPECT_TRUE(nearEnd == EarningsBoost::countdownText(static_cast<std::int32_t>(left)) ||
              nearEnd == EarningsBoost::countdownText(static_cast<std::int32_t>(left + 1)))
      << nearEnd << " with " << left << " s left: the boost's own time left, never 4:60";
  f.play.sh("run 6\n");
  EXPECT_EQ(f.game().state().earningsBoost, 1);
  EXPECT_FALSE(f.shown(kEarnCountdown)) << "the countdown goes with the effect";
  EXPECT_EQ(f.game().save().loadInt(keys::earnBoost), 1);
}

TEST(EarningsBoost, AClockSetBackOrAStartThatCannotBeReadEndsIt) {
  RewardFarm f("bc-earn-boost-clock");
  servedThree(f);
  claimOffer(f, "Cash");
  ASSERT_EQ(f.game().state().earningsBoost, 2);
  // A day back: the elapsed time is negative, which must not mean a day of x2.
  f.play.sh("clock 2026-12-21T10:00:00Z\nrun 2\n");
  EXPECT_EQ(f.game().state().earningsBoost, 1);
  EXPECT_FALSE(f.shown(kEarnCountdown));
  EXPECT_EQ(f.game().save().loadInt(keys::earnBoost), 1);

  // A saved boost whose start is damaged ends at the next start.
  f.play.sh("save.set EarnBoosted int 2\nsave.set EarnTimerPUS text soon\nrestart\nrun 8\n");
  EXPECT_EQ(f.game().state().earningsBoost, 1);
  EXPECT_FALSE(f.shown(kEarnCountdown));
}

TEST(SpeedBoost, TenTimesFasterForTwoMinutesOfPlayAndNotAfterARestart) {
  RewardFarm f("bc-speed-boost");
  servedThree(f);
  claimOffer(f, "Speed");
  ASSERT_EQ(f.game().state().speedBoost, 10);
  ASSERT_TRUE(f.shown(kSpeedCountdown));
  EXPECT_EQ(f.play.text(kSpeedCountdown + "/Text"), "01:58") << "two seconds into two minutes";
  EXPECT_FALSE(f.game().save().loadText(keys::speedBoostStart).empty());
  // Time with the game in the background is not play.
  f.play.sh("pause\nclock.advance 3600\nresume\nrun 100\n");
  EXPECT_EQ(f.game().state().speedBoost, 10);
  EXPECT_EQ(f.play.text(kSpeedCountdown + "/Text"), "00:18");
  f.play.sh("run 19\n");
  EXPECT_EQ(f.game().state().speedBoost, 1);
  EXPECT_FALSE(f.shown(kSpeedCountdown));
  auto* pages = f.game().findObjectOfType<PageButtonLayer>();
  EXPECT_LT(pages->speedOfferTimer, -78) << "its icon waits before it comes again";

  // A restart in the middle of a boost starts without it.
  claimOffer(f, "Speed");
  ASSERT_EQ(f.game().state().speedBoost, 10);
  f.play.sh("restart\nrun 8\n");
  EXPECT_EQ(f.game().state().speedBoost, 1);
  EXPECT_FALSE(f.shown(kSpeedCountdown));
}

TEST(BoostCountdowns, ShowMinutesAndSecondsLeft) {
  struct Case {
    float left;
    const char* speed;
    std::int32_t earnLeft;
    const char* earn;
  };
  const Case cases[] = {{120, "02:00", 300, "5:00"}, {119.5f, "02:00", 299, "4:59"}, {60, "01:00", 240, "4:00"},
                        {0.2f, "00:01", 1, "0:01"},  {0, "00:00", 0, "0:00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedBoost::countdownText(c.left), c.speed) << c.left;
    EXPECT_EQ(EarningsBoost::countdownText(c.earnLeft), c.earn) << c.earnLeft;
  }
}

}  // namespace
}  // namespace bc
