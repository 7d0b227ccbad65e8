#include "platform/WallClock.h"

#include <algorithm>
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
  if (!manual_ || !(seconds > 0)) return;  // NaN too
  // Callers bound their steps; this cap only keeps the arithmetic defined.
  seconds = std::min(seconds, kMaxAdvanceSeconds);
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

namespace {

// Reads exactly n ASCII digits at text[at..]; no signs, no blanks.
bool digits(const std::string& text, std::size_t at, std::size_t n, int& out) {
  if (at + n > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<WallClock::TimePoint> WallClock::parseUtc(const std::string& text) {
  // Fixed columns: YYYY-MM-DDTHH:MM:SS, then an optional fraction, then Z.
  int y, mo, d, h, mi, s;
  if (text.size() < 20 || !digits(text, 0, 4, y) || text[4] != '-' || !digits(text, 5, 2, mo) || text[7] != '-' ||
      !digits(text, 8, 2, d) || text[10] != 'T' || !digits(text, 11, 2, h) || text[13] != ':' ||
      !digits(text, 14, 2, mi) || text[16] != ':' || !digits(text, 17, 2, s))
    return std::nullopt;
  std::size_t at = 19;
  std::int64_t micros = 0;
  if (text[at] == '.') {
    ++at;
    const std::size_t first = at;
    std::int64_t scale = 100000;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      micros += (text[at] - '0') * scale;  // digits past the sixth are dropped
      scale /= 10;
      ++at;
    }
    if (at == first) return std::nullopt;
  }
  if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
  if (y < kFirstYear || y > kLastYear || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  const std::time_t base = timegm(&tm);
  std::tm back{};
  gmtime_r(&base, &back);
  if (back.tm_mday != d) return std::nullopt;  // 31 February and friends
  return std::chrono::system_clock::from_time_t(base) + std::chrono::microseconds(micros);
}

}  // namespace bc::platform
