// Mine rights grow back on the wall clock: one per 30 minutes from the saved
// time, at most five, and a clock set back neither takes rights away nor pays
// a period twice.
#include <gtest/gtest.h>

#include <chrono>

#include "facilities/MineRights.h"

namespace bc {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

const MineRights::TimePoint kSaved = *platform::WallClock::parseUtc("2026-12-22T10:00:00Z");

TEST(MineRights, RefillCountsWholePeriodsSinceTheSavedTime) {
  struct Case {
    const char* what;
    std::int32_t rights;
    seconds away;
    std::int32_t expected;
    bool restarts;  // the countdown starts again from now
  };
  const Case cases[] = {
      {"75 minutes with 2 rights: two periods", 2, minutes(75), 4, true},
      {"10 hours with none: the gain and the total are capped", 0, minutes(600), 5, true},
      {"just short of a period: nothing yet", 3, minutes(30) - seconds(1), 3, false},
      {"exactly one period", 0, minutes(30), 1, true},
      {"full already: the period is spent, the count stays", 5, minutes(31), 5, true},
      {"a saved count out of range is brought back into it", 9, minutes(0), 5, false},
      {"a negative saved count is none", -3, minutes(0), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto now = kSaved + c.away;
    const MineRights::Refill r = MineRights::refill(c.rights, kSaved, now, 30);
    EXPECT_EQ(r.rights, c.expected);
    EXPECT_EQ(r.changed, c.restarts);
    EXPECT_EQ(r.start, c.restarts ? now : kSaved);
  }
}

TEST(MineRights, AClockSetBackGivesNothingAndCountsTheNextRightFromNow) {
  // The player had 2 rights when the clock jumped an hour back.
  const auto back = kSaved - minutes(60);
  MineRights::Refill r = MineRights::refill(2, kSaved, back, 30);
  EXPECT_EQ(r.rights, 2);
  EXPECT_TRUE(r.changed) << "the new start must be saved";
  EXPECT_EQ(r.start, back);
  EXPECT_EQ(MineRights::clockText(MineRights::secondsToNext(r.start, back, 30)), "30:00");

  // Half an hour later one right comes, as from any other start; the clock
  // going forward again to where it was pays that same half hour only once.
  r = MineRights::refill(r.rights, r.start, back + minutes(30), 30);
  EXPECT_EQ(r.rights, 3);
  r = MineRights::refill(r.rights, r.start, kSaved, 30);
  EXPECT_EQ(r.rights, 4) << "the hour back and forth is one more period, not a repeat of the first";
  r = MineRights::refill(r.rights, r.start, kSaved + minutes(10), 30);
  EXPECT_EQ(r.rights, 4);
}

TEST(MineRights, TheCountdownStaysWithinOnePeriod) {
  struct Case {
    seconds sinceStart;
    const char* shown;
  };
  const Case cases[] = {
      {seconds(0), "30:00"},       {seconds(1), "29:59"},       {minutes(29) + seconds(59), "00:01"},
      {minutes(45), "00:00"},      {-minutes(90), "30:00"},  // a start ahead of the clock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(MineRights::clockText(MineRights::secondsToNext(kSaved, kSaved + c.sinceStart, 30)), c.shown);
  }
  EXPECT_EQ(MineRights::clockText(-5), "00:00");
  EXPECT_EQ(MineRights::clockText(100 * 60 + 7), "100:07");
}

}  // namespace
}  // namespace bc
