/*
 * Turns elapsed wall-clock time into rights and a countdown, and reads the saved count and start
 * time back. refill() and secondsToNext() work on their arguments alone and save nothing, so the
 * caller must store rights and start whenever changed is set.
 */
#include "facilities/MineRights.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

MineRights::Refill MineRights::refill(std::int32_t rights, TimePoint start, TimePoint now,
                                      std::int32_t minutesPerRight) {
  Refill r{std::clamp(rights, 0, kMax), start, false};
  const std::int32_t period = std::max(1, minutesPerRight);
  if (now < start) {
    r.start = now;
    r.changed = true;
    return r;
  }
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(now - start).count();
  if (minutes < period) return r;
  // With a 30 minute period, 95 minutes earn 3 rights, taking 1 to 4.
  const auto earned = std::clamp<std::int64_t>(minutes / period, 1, kMax);
  r.rights = static_cast<std::int32_t>(std::min<std::int64_t>(r.rights + earned, kMax));
  // The start moves even when rights were already full, so time spent at the cap does not build up
  // for later.
  r.start = now;
  r.changed = true;
  return r;
}

std::int32_t MineRights::secondsToNext(TimePoint start, TimePoint now, std::int32_t minutesPerRight) {
  const std::int64_t period = static_cast<std::int64_t>(std::max(1, minutesPerRight)) * 60;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
  // The upper bound matters when start lies ahead of now, where the difference would exceed a
  // whole period.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(period - elapsed, 0, period));
}

std::string MineRights::clockText(std::int32_t seconds) {
  const std::int32_t s = std::max(0, seconds);
  char buf[32];
  // Minutes are not carried into hours: 3725 seconds give "62:05".
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

std::int32_t MineRights::loadRights(Game& game) {
  platform::SaveStore& save = game.save();
  if (!save.exists(keys::mineAttempts)) return kMax;
  return std::clamp(save.loadInt(keys::mineAttempts), 0, kMax);
}

MineRights::TimePoint MineRights::loadStart(Game& game) {
  platform::SaveStore& save = game.save();
  const TimePoint now = game.wallClock().nowUtc();
  if (save.exists(keys::mineRefillTime))
    if (auto t = platform::WallClock::parseUtc(save.loadText(keys::mineRefillTime))) return *t;
  save.saveText(keys::mineRefillTime, platform::WallClock::formatUtc(now));
  return now;
}

}  // namespace bc
