/*
 * Checks the conversion between instants and ISO 8601 text in both directions: UTC text ending in
 * Z, local text ending in its offset, and the two readers that turn either back into seconds or a
 * clock time. Most tables run a value out and its text back in, so writer and reader are held to
 * the same form. The readers answer bad text with an empty optional, while the local writer throws
 * on an offset it cannot accept.
 */
#include "core/DateTimeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace bc {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::system_clock;

constexpr std::int64_t kWinterMorning = 1'797'933'600;  // 2026-12-22T10:00:00Z

system_clock::time_point at(std::int64_t secs) { return system_clock::time_point{seconds{secs}}; }

TEST(DateTimeTextTest, UtcText) {
  struct Case {
    std::int64_t seconds;
    const char* expected;
  };
  // Negative seconds lie before 1970, so -1 is the last second of 1969. The set also crosses the
  // leap rule for centuries: 2000 has a 29 February and 1900 has none. The last two rows are the
  // ends of the four-digit years from 0001 to 9999.
  const std::vector<Case> cases = {
      {kWinterMorning, "2026-12-22T10:00:00Z"},
      {0, "1970-01-01T00:00:00Z"},
      {-1, "1969-12-31T23:59:59Z"},
      {951'827'696, "2000-02-29T12:34:56Z"},
      {-2'203'891'200, "1900-03-01T00:00:00Z"},
      {253'402'300'799, "9999-12-31T23:59:59Z"},
      {-62'135'596'800, "0001-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utcToText(c.seconds), c.expected);
    EXPECT_EQ(secondsFromText(c.expected), c.seconds) << c.expected;
  }
}

TEST(DateTimeTextTest, FractionsOfASecondAreFloored) {
  EXPECT_EQ(utcToText(at(kWinterMorning) + milliseconds(999)), "2026-12-22T10:00:00Z");
  // Half a second before the epoch floors to second -1. Cutting toward zero would give
  // 1970-01-01T00:00:00Z, a moment after the real one.
  EXPECT_EQ(utcToText(at(0) - milliseconds(500)), "1969-12-31T23:59:59Z");
  EXPECT_EQ(secondsFromText("2026-12-22T10:00:00.750Z"), kWinterMorning);
}

TEST(DateTimeTextTest, LocalTextCarriesItsOffset) {
  struct Case {
    std::int32_t offset;
    const char* expected;
  };
  // The offset is added to the UTC time before writing: 10:00 less 4 h 30 min is 05:30. The +14:00
  // and -11:00 rows push the date itself forward and back a day.
  const std::vector<Case> cases = {
      {0, "2026-12-22T10:00:00+00:00"},
      {7200, "2026-12-22T12:00:00+02:00"},
      {-16'200, "2026-12-22T05:30:00-04:30"},
      {14 * 3600, "2026-12-23T00:00:00+14:00"},
      {-11 * 3600, "2026-12-21T23:00:00-11:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(localToText(at(kWinterMorning), c.offset), c.expected);
    // Read back, a local text names the same instant.
    EXPECT_EQ(secondsFromText(c.expected), kWinterMorning) << c.expected;
  }
}

TEST(DateTimeTextTest, OffsetsThatNoZoneHasAreRefused) {
  // The text holds offsets in whole minutes, so 30 seconds could not be written without loss.
  EXPECT_THROW(localToText(at(kWinterMorning), 30), std::invalid_argument);
  EXPECT_THROW(localToText(at(kWinterMorning), 19 * 3600), std::invalid_argument);
  EXPECT_THROW(localToText(at(kWinterMorning), -19 * 3600), std::invalid_argument);
}

TEST(DateTimeTextTest, TimePointRoundTrip) {
  // Whole seconds only, because the text drops fractions and the comparison is exact. -86'401
  // falls one second before a day boundary ahead of 1970.
  for (const std::int64_t secs : {kWinterMorning, std::int64_t{0}, std::int64_t{-86'401},
                                  std::int64_t{4'102'444'799}}) {
    const auto time = at(secs);
    EXPECT_EQ(timeFromText(utcToText(time)), time) << secs;
    EXPECT_EQ(timeFromText(localToText(time, 3 * 3600)), time) << secs;
  }
  // The year 9999 is valid text but beyond the system clock.
  EXPECT_TRUE(secondsFromText("9999-12-31T23:59:59Z").has_value());
  // A 64-bit count of nanoseconds, as libstdc++ uses for this clock, ends in the year 2262, so the
  // reader has to report no value rather than let the count overflow.
  EXPECT_FALSE(timeFromText("9999-12-31T23:59:59Z").has_value());
}

TEST(DateTimeTextTest, BadTextHasNoValue) {
  const std::vector<std::string> bad = {
      "",
      "2026-12-22T10:00:00",        // no zone
      "2026-12-22 10:00:00Z",       // space instead of T
      "2026-12-22t10:00:00Z",
      "2026-12-22T10:00:00z",
      "2026-02-29T00:00:00Z",       // 2026 is not a leap year
      "2026-13-01T00:00:00Z",
      "2026-00-10T00:00:00Z",
      "2026-12-32T00:00:00Z",
      "2026-12-22T24:00:00Z",
      "2026-12-22T10:60:00Z",
      "2026-12-22T10:00:60Z",       // leap seconds are not kept
      "2026-12-22T10:00:00+0200",
      "2026-12-22T10:00:00+19:00",
      "2026-12-22T10:00:00+02:60",
      "2026-12-22T10:00:00+2:00",
      " 2026-12-22T10:00:00Z",
      "2026-12-22T10:00:00Z ",
      "2026-12-22T10:00:00Zjunk",
      "2026-12-22T10:00:00.Z",
      "26-12-22T10:00:00Z",
      "2026-1-22T10:00:00Z",
      "12/22/2026 10:00:00",
  };
  // Both readers must refuse the same texts, so a caller may choose either without a looser check.
  for (const std::string& text : bad) {
    EXPECT_FALSE(secondsFromText(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(timeFromText(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace bc
