#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace bc::platform {

// Date-time of the outside world, for everything that must survive a closed
// game. It reads the system clock unless a test or script has set it; once
// set, it moves only with simulated time (advance) or by explicit jumps.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimePoint nowUtc() const;
  // Local time as a UTC-based time point shifted by the local offset.
  TimePoint nowLocal() const { return nowUtc() + std::chrono::seconds(utcOffsetSeconds()); }
  std::int64_t utcOffsetSeconds() const;

  bool isManual() const { return manual_.has_value(); }
  void set(TimePoint utc) { manual_ = utc; }
  void setUtcOffset(std::int64_t seconds) { offset_ = seconds; }
  // Moves a manual clock forward, by at most kMaxAdvanceSeconds a call; the
  // system clock moves by itself.
  static constexpr double kMaxAdvanceSeconds = 1e9;
  void advance(double seconds);
  void useSystemClock() { manual_.reset(); }

  // "2026-12-22T10:00:00Z"; parse accepts exactly that form (with an optional
  // fraction of a second) and only years kFirstYear to kLastYear, so no
  // later arithmetic on the time can leave what a time point holds.
  static constexpr int kFirstYear = 1970;
  static constexpr int kLastYear = 2200;
  static std::string formatUtc(TimePoint t);
  static std::optional<TimePoint> parseUtc(const std::string& text);

 private:
  std::optional<TimePoint> manual_;
  std::optional<std::int64_t> offset_;
  double pendingMicros_ = 0;
};

}  // namespace bc::platform
