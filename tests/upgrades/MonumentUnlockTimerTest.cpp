// The monument unlock timer, run on a bare timer object.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "core/DateTimeText.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/MonumentUnlockTimer.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/core/TestGame.h"

namespace bc {
namespace {

using testing::TestGame;
using std::chrono::seconds;

// A timer for monument n whose start lies `agoSeconds` in the past (none:
// never started). It counts openings.
class LockerRig {
 public:
  LockerRig(std::int32_t n, long agoSeconds, bool started = true) {
    if (started) {
      const auto start = t->wallClock().nowUtc() - seconds(agoSeconds);
      t->save().saveInt("StationTimerSetted" + std::to_string(n), 1);
      t->save().saveText("StationUnlockTimeSave" + std::to_string(n), localToText(start, 3600));
    }
    build(n);
  }
  void build(std::int32_t n) {
    t->wallClock().setUtcOffset(3600);
    platform::GameObject* area = t->createObject("AnitAlani");
    locker = UpgradeBuilder::buildLocker(t.game(), area, n);
    locker->openMonument = [this] { ++opened; };
    locker->gameObject().setActive(true);
    t->step(TestGame::kFrame);
  }
  // Runs n one-second ticks (and a frame or two, so frame rounding never
  // leaves the last one for the next call).
  void ticks(int n) { t.run(n + 0.03); }
  bool visible() const { return locker->gameObject().activeSelf(); }
  std::string countdown() const { return locker->ui.countdown->text; }

  TestGame t;
  MonumentUnlockTimer* locker = nullptr;
  int opened = 0;
};

struct ExpiryCase {
  const char* name;
  std::int32_t monument;
  long ago;
  const char* firstCountdown;  // after the first tick
  int ticksToOpen;             // further ticks until it opens
};

void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

class LockerExpiry : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(LockerExpiry, OpensAtTheTickAfterItsTimeHasPassed) {
  const ExpiryCase& c = GetParam();
  LockerRig r(c.monument, c.ago);
  EXPECT_EQ(r.countdown(), "00:00:00");
  r.ticks(1);
  EXPECT_EQ(r.countdown(), c.firstCountdown);
  EXPECT_EQ(r.opened, 0);
  EXPECT_TRUE(r.visible());
  if (c.ticksToOpen > 1) {
    r.ticks(c.ticksToOpen - 1);
    EXPECT_EQ(r.opened, 0);
  }
  r.ticks(1);
  EXPECT_EQ(r.opened, 1);
  EXPECT_FALSE(r.visible());
  EXPECT_EQ(r.t->save().loadInt("BolgeUnlocked" + std::to_string(c.monument)), 1);
  // Opened once, for good.
  r.ticks(3);
  EXPECT_EQ(r.opened, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockerExpiry,
    ::testing::Values(
        // Started 4:59 ago: one second left; 300 s pass at the first tick, it opens at the next.
        ExpiryCase{"MonumentThreeOneSecondLeft", 3, 299, "00:00:00", 1},
        ExpiryCase{"MonumentOneSixSeconds", 1, 0, "00:00:05", 6},
        ExpiryCase{"MonumentSixAnHour", 6, 3600 - 90, "00:01:29", 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Locker, StartsNowWhenNeverStartedAndSavesItsStart) {
  LockerRig r(4, 0, false);
  EXPECT_EQ(r.t->save().loadInt("StationTimerSetted4"), 1);
  const auto saved = timeFromText(r.t->save().loadText("StationUnlockTimeSave4"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(std::chrono::duration_cast<seconds>(r.t->wallClock().nowUtc() - *saved).count(), 0);
  // The text carries the local offset.
  EXPECT_NE(r.t->save().loadText("StationUnlockTimeSave4").find("+01:00"), std::string::npos);
  r.ticks(1);
  EXPECT_EQ(r.countdown(), "00:09:59");
  EXPECT_EQ(r.locker->unlockDurationSeconds, 600);
  ASSERT_NE(r.locker->ui.bar, nullptr);
  EXPECT_EQ(r.locker->ui.bar->maxValue, 600);
  r.t->step(TestGame::kFrame);
  EXPECT_FLOAT_EQ(r.locker->ui.bar->value(), 1);
  // Seconds left x 1.2, whole: 599 x 1.2 (as float, widened) = 718.8...
  EXPECT_EQ(r.locker->ui.paymentFigure->text, "718");
  EXPECT_TRUE(r.locker->ui.paymentArea->activeSelf());
}

TEST(Locker, RestartContinuesFromTheSavedStart) {
  TestGame t;
  {
    LockerRig first(5, 0, false);
    first.ticks(100);
    t->save().saveText("StationUnlockTimeSave5", first.t->save().loadText("StationUnlockTimeSave5"));
    t->save().saveInt("StationTimerSetted5", 1);
  }
  // Twenty minutes later, in a new game on a save with the same start.
  t->wallClock().advance(100 + 1200);
  platform::GameObject* area = t->createObject("AnitAlani");
  MonumentUnlockTimer* l = UpgradeBuilder::buildLocker(t.game(), area, 5);
  l->gameObject().setActive(true);
  t.run(1.03);
  EXPECT_EQ(l->ui.countdown->text, "00:08:19");  // 1800 - 1301
}

TEST(Locker, ShorteningMovesTheStartTenMinutesEarlier) {
  LockerRig r(6, 0);
  r.ticks(1);
  EXPECT_EQ(r.countdown(), "00:59:59");
  const std::string before = r.t->save().loadText("StationUnlockTimeSave6");
  r.locker->shortenByReward();
  const auto a = timeFromText(before), b = timeFromText(r.t->save().loadText("StationUnlockTimeSave6"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(std::chrono::duration_cast<seconds>(*a - *b).count(), 600);
  r.ticks(1);
  EXPECT_EQ(r.countdown(), "00:49:58");
  EXPECT_EQ(r.opened, 0);
}

TEST(Locker, ShorteningWithLessThanTenMinutesLeftOpensAtTheNextTick) {
  LockerRig r(4, 200);
  r.ticks(1);
  EXPECT_EQ(r.locker->ui.paymentFigure->text, "478");  // 399 s left
  r.locker->shortenByReward();
  r.ticks(1);
  EXPECT_EQ(r.opened, 1);
  EXPECT_FALSE(r.visible());
}

TEST(Locker, NegativeTimeLeftShowsZero) {
  EXPECT_EQ(MonumentUnlockTimer::countdownText(seconds(-5)), "00:00:00");
  EXPECT_EQ(MonumentUnlockTimer::countdownText(seconds(3 * 3600 + 62)), "03:01:02");
}

TEST(Locker, AlreadyUnlockedHidesAtOnce) {
  TestGame t;
  t->save().saveInt("BolgeUnlocked2", 1);
  platform::GameObject* area = t->createObject("AnitAlani");
  int opened = 0;
  MonumentUnlockTimer* l = UpgradeBuilder::buildLocker(t.game(), area, 2);
  l->openMonument = [&] { ++opened; };
  l->gameObject().setActive(true);
  t.run(3);
  EXPECT_FALSE(l->gameObject().activeSelf());
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(t->save().exists("StationTimerSetted2"));
}

TEST(Locker, PaymentAreaToggles) {
  LockerRig first(1, 0);
  EXPECT_FALSE(first.locker->ui.paymentArea->activeSelf());  // not offered for the first monument
  first.locker->OpenPayments();
  EXPECT_TRUE(first.locker->ui.paymentArea->activeSelf());
  first.locker->OpenPayments();
  EXPECT_FALSE(first.locker->ui.paymentArea->activeSelf());
  first.locker->OpenPayments();
  first.locker->ClosePayments();
  EXPECT_FALSE(first.locker->ui.paymentArea->activeSelf());
}

}  // namespace
}  // namespace bc
