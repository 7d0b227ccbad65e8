/*
 * Converts between seconds since the Unix epoch and ISO 8601 text. Writing shifts the time by the
 * UTC offset, splits it into a day and a time of day, and appends the zone. Reading goes the other
 * way: it checks the layout by position, then the zone, then the calendar values, and subtracts
 * the offset to get back to UTC. The clock overloads go through whole seconds, so both forms share
 * the same rules.
 */
#include "core/DateTimeText.h"

#include <cstdio>
#include <stdexcept>

namespace bc {

namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int32_t kMaxOffsetSeconds = 18 * 3600;

// C++ division rounds towards zero, which is wrong for times before 1970. For -1 second, -1 /
// 86400 is 0, but the day must be -1, leaving 86399 seconds in it: 1969-12-31T23:59:59.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) {
    --q;
  }
  return q;
}

// Date and time of day of a count of seconds, as "YYYY-MM-DDTHH:MM:SS".
std::string civilText(std::int64_t secondsSinceEpoch) {
  const std::int64_t day = floorDiv(secondsSinceEpoch, kSecondsPerDay);
  const std::int64_t inDay = secondsSinceEpoch - day * kSecondsPerDay;
  const std::chrono::year_month_day date{sys_days{days{day}}};
  const int year = static_cast<int>(date.year());
  // The reader takes exactly four year digits, so a year that needs a sign or a fifth digit could
  // not be read back.
  if (year < 0 || year > 9999) {
    throw std::out_of_range("date-time text: year outside 0000-9999");
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", year,
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                static_cast<int>(inDay % 60));
  return buffer;
}

std::int64_t secondsOf(std::chrono::system_clock::time_point time) {
  // Floors rather than truncates, so half a second before the epoch becomes -1, not 0.
  return std::chrono::floor<seconds>(time).time_since_epoch().count();
}

// Reads exactly `count` decimal digits at `pos`.
bool readDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  // Checked before any character is read; on failure out keeps its old value.
  if (pos + count > text.size()) {
    return false;
  }
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

// A position past the end gives false, so the parser can probe for optional parts without checking
// the length first.
bool expect(std::string_view text, std::size_t pos, char c) {
  return pos < text.size() && text[pos] == c;
}

}  // namespace

std::string utcToText(std::int64_t secondsSinceEpoch) {
  return civilText(secondsSinceEpoch) + "Z";
}

std::string utcToText(std::chrono::system_clock::time_point time) {
  return utcToText(secondsOf(time));
}

std::string localToText(std::int64_t secondsSinceEpoch, std::int32_t utcOffsetSeconds) {
  // The zone text has no place for seconds, so an offset with odd seconds would be written
  // wrongly.
  if (utcOffsetSeconds % 60 != 0 || utcOffsetSeconds < -kMaxOffsetSeconds ||
      utcOffsetSeconds > kMaxOffsetSeconds) {
    throw std::invalid_argument("date-time text: UTC offset must be whole minutes within 18 hours");
  }
  // The sign is written separately because the hours alone can lose it: -1800 seconds has 0 hours
  // but must read -00:30.
  const std::int32_t magnitude = utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds;
  char zone[32];  // roomy: the compiler cannot see the offset is bounded
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+',
                static_cast<int>(magnitude / 3600), static_cast<int>(magnitude / 60 % 60));
  return civilText(secondsSinceEpoch + utcOffsetSeconds) + zone;
}

std::string localToText(std::chrono::system_clock::time_point time, std::int32_t utcOffsetSeconds) {
  return localToText(secondsOf(time), utcOffsetSeconds);
}

std::optional<std::int64_t> secondsFromText(std::string_view text) {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  if (!readDigits(text, 0, 4, year) || !expect(text, 4, '-') || !readDigits(text, 5, 2, month) ||
      !expect(text, 7, '-') || !readDigits(text, 8, 2, day) || !expect(text, 10, 'T') ||
      !readDigits(text, 11, 2, hour) || !expect(text, 13, ':') ||
      !readDigits(text, 14, 2, minute) || !expect(text, 16, ':') ||
      !readDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  // The fixed part, up to the seconds, is 19 characters long.
  std::size_t pos = 19;
  if (expect(text, pos, '.')) {
    ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      ++pos;
    }
    // A dot must be followed by at least one digit.
    if (pos == start) {
      return std::nullopt;
    }
  }

  std::int64_t offset = 0;
  if (expect(text, pos, 'Z')) {
    ++pos;
  } else if (expect(text, pos, '+') || expect(text, pos, '-')) {
    const bool west = text[pos] == '-';
    int offsetHours = 0;
    int offsetMinutes = 0;
    // The same 18-hour limit as in writing, so +18:00 is accepted and +18:01 is not.
    if (!readDigits(text, pos + 1, 2, offsetHours) || !expect(text, pos + 3, ':') ||
        !readDigits(text, pos + 4, 2, offsetMinutes) || offsetMinutes > 59 ||
        offsetHours * 3600 + offsetMinutes * 60 > kMaxOffsetSeconds) {
      return std::nullopt;
    }
    offset = (offsetHours * 3600 + offsetMinutes * 60) * (west ? -1 : 1);
    // Steps over the sign, two digits, colon and two digits.
    pos += 6;
  } else {
    return std::nullopt;
  }
  // Anything left after the zone makes the whole text invalid.
  if (pos != text.size()) {
    return std::nullopt;
  }

  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // Up to here the fields are just digits, so month 13 or hour 24 gets this far. The date must be
  // valid before sys_days turns it into a day count.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t dayCount = sys_days{date}.time_since_epoch().count();
  // The offset is subtracted because local time runs ahead of UTC in the east: 12:00:00+02:00 is
  // 43200 - 7200 = 36000, or 10:00 UTC.
  return dayCount * kSecondsPerDay + hour * 3600 + minute * 60 + second - offset;
}

std::optional<std::chrono::system_clock::time_point> timeFromText(std::string_view text) {
  const std::optional<std::int64_t> secs = secondsFromText(text);
  if (!secs) {
    return std::nullopt;
  }
  using Duration = std::chrono::system_clock::duration;
  // The clock may count in units much finer than a second, so the range is compared in seconds
  // first; converting a far-off year such as 9999 could overflow.
  const std::int64_t limit =
      std::chrono::duration_cast<seconds>(Duration::max()).count();
  if (*secs > limit || *secs < -limit) {
    return std::nullopt;
  }
  return std::chrono::system_clock::time_point{
      std::chrono::duration_cast<Duration>(seconds{*secs})};
}

}  // namespace bc
