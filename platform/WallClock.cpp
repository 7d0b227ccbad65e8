#include "platform/WallClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace bc::platform {

WallClock::TimePoint WallClock::nowUtc() const {
  if (manual_) return *manual_;
  return std::chrono::system_clock::now();
}

std::int64_t WallClock::utcOffsetSeconds() const {
  if (offset_) return *offset_;
  if (manual_) return 0;  // a scripted clock is UTC unless told otherwise: runs stay reproducible
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

void WallClock::advance(double seconds) {
  if (!manual_ || seconds <= 0) return;
  // Frames are 1/60 s: carry the sub-microsecond rest so long runs do not drift.
  pendingMicros_ += seconds * 1e6;
  const double whole = std::floor(pendingMicros_);
  pendingMicros_ -= whole;
  *manual_ += std::chrono::microseconds(static_cast<std::int64_t>(whole));
}

std::string WallClock::formatUtc(TimePoint t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(
      std::chrono::floor<std::chrono::seconds>(t));
  std::tm utc{};
  gmtime_r(&secs, &utc);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return buf;
}

std::optional<WallClock::TimePoint> WallClock::parseUtc(const std::string& text) {
  int y, mo, d, h, mi;
  double s;
  char z = 0;
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf%c%n", &y, &mo, &d, &h, &mi, &s, &z, &consumed) != 7)
    return std::nullopt;
  if (z != 'Z' || static_cast<size_t>(consumed) != text.size()) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s < 0 || s >= 61) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = 0;
  const std::time_t base = timegm(&tm);
  std::tm back{};
  gmtime_r(&base, &back);
  if (back.tm_mday != d) return std::nullopt;  // 31 February and friends
  return std::chrono::system_clock::from_time_t(base) +
         std::chrono::microseconds(static_cast<std::int64_t>(std::llround(s * 1e6)));
}

}  // namespace bc::platform
