// The statistics history: a sample a minute for two days of play, hourly
// sums before that for four weeks, nothing older; what the save holds of it
// reads back the same and text that is not a history is refused.
#include <gtest/gtest.h>

#include <string>

#include "progression/StatisticsHistory.h"

namespace bc {
namespace {

using H = StatisticsHistory;

// Minute m earned m money, served m % 7 visitors and left the reputation at
// 10 m, so sums and ends can be told apart.
H::Sample minute(std::int64_t m) {
  return {static_cast<double>(m), static_cast<std::int32_t>(m % 7), 10.0 * static_cast<double>(m)};
}

H played(std::int64_t minutes) {
  H h;
  for (std::int64_t m = 0; m < minutes; ++m) h.addMinute(minute(m));
  return h;
}

TEST(StatisticsHistory, KeepsMinutesForTwoDaysThenFoldsWholeHours) {
  struct Case {
    const char* name;
    std::int64_t minutes;
    std::size_t minuteSamples, hourSamples;
  };
  const Case cases[] = {
      {"an hour", 60, 60, 0},
      {"two days", 2880, 2880, 0},
      {"two days and 59 minutes", 2939, 2939, 0},
      {"two days and an hour", 2940, 2880, 1},
      {"a week", 7 * 1440, 2880, 120},
      {"at the bound", 2880 + 672 * 60, 2880, 672},
      {"a year", 365 * 1440, 2880 + (365 * 1440 - 2880) % 60, 672},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const H h = played(c.minutes);
    EXPECT_EQ(h.minutes().size(), c.minuteSamples);
    EXPECT_EQ(h.hours().size(), c.hourSamples);
    EXPECT_EQ(h.minutesPlayed(), c.minutes);
    // The spans run without gaps up to the last minute played.
    const auto spans = h.spans();
    ASSERT_FALSE(spans.empty());
    for (std::size_t k = 1; k < spans.size(); ++k)
      ASSERT_EQ(spans[k].firstMinute, spans[k - 1].firstMinute + spans[k - 1].minutes) << k;
    EXPECT_EQ(spans.back().firstMinute + 1, c.minutes);
    EXPECT_DOUBLE_EQ(spans.back().sample.moneyEarned, static_cast<double>(c.minutes - 1));
  }
}

TEST(StatisticsHistory, AnHourSumsItsMinutesAndEndsOnTheLastReputation) {
  const H h = played(2940);
  ASSERT_EQ(h.hours().size(), 1u);
  const H::Sample& hour = h.hours().front();
  double money = 0;
  std::int32_t served = 0;
  for (std::int64_t m = 0; m < 60; ++m) {
    money += minute(m).moneyEarned;
    served += minute(m).visitorsServed;
  }
  EXPECT_DOUBLE_EQ(hour.moneyEarned, money);
  EXPECT_EQ(hour.visitorsServed, served);
  EXPECT_DOUBLE_EQ(hour.reputation, minute(59).reputation);
  EXPECT_EQ(h.spans().front().firstMinute, 0);
  EXPECT_EQ(h.spans().front().minutes, 60);
  EXPECT_DOUBLE_EQ(h.minutes().front().moneyEarned, 60) << "minute 60 is the oldest kept";
}

TEST(StatisticsHistory, TheSavedTextReadsBackTheSameAndStaysSmallAtItsBound) {
  // Realistic figures: a late farm earns millions a minute.
  H h;
  for (std::int64_t m = 0; m < 2880 + 700 * 60; ++m)
    h.addMinute({1.234567e9 + static_cast<double>(m) * 1013.0, static_cast<std::int32_t>(30 + m % 11),
                 5.5e7 + static_cast<double>(m) * 357.5});
  const std::string text = h.toText();
  const auto back = H::fromText(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->minutesPlayed(), h.minutesPlayed());
  ASSERT_EQ(back->minutes().size(), h.minutes().size());
  ASSERT_EQ(back->hours().size(), h.hours().size());
  for (std::size_t k = 0; k < h.minutes().size(); ++k) {
    EXPECT_NEAR(back->minutes()[k].moneyEarned, h.minutes()[k].moneyEarned, h.minutes()[k].moneyEarned * 1e-6);
    EXPECT_EQ(back->minutes()[k].visitorsServed, h.minutes()[k].visitorsServed);
  }
  EXPECT_EQ(back->toText(), text) << "a second round trip changes nothing";
  // The cloud copy carries the whole save: the history keeps under 128 KiB.
  RecordProperty("historyBytesAtBound", static_cast<int>(text.size()));
  std::printf("history at its bound: %zu samples, %zu bytes\n", h.minutes().size() + h.hours().size(), text.size());
  EXPECT_LT(text.size(), 128u * 1024u);
}

TEST(StatisticsHistory, TextThatIsNotAHistoryIsRefused) {
  const H two = played(2);
  const std::string good = two.toText();
  ASSERT_TRUE(H::fromText(good));
  ASSERT_TRUE(H::fromText("1|0||")) << "an empty history";
  const char* bad[] = {
      "",
      "garbage",
      "2|2||0,0,0;1,1,10;",                // another version
      "1|x||",                             // no minute count
      "1|1||0,0,0;1,1,10;",                // more minutes kept than played
      "1|2||0,0,0;1,1",                    // a cut-off sample
      "1|2||0,zero,0;",                    // not a number
      "1|2||nan,0,0;",                     // not a finite figure
      "1|2||0,0,0,4;",                     // a field too many
      "1|2|0,0,0;1,1,10;",                 // a part missing
  };
  for (const char* t : bad) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(H::fromText(t));
  }
}

}  // namespace
}  // namespace bc
