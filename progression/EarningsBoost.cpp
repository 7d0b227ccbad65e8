/*
 * Runs a timed earnings multiplier measured on the wall clock, so time away from the game counts
 * too. The multiplier sits in the game state, the start and length in Shared, and start writes all
 * three to the save. restore needs the multiplier loaded first, as it does nothing at 1 or below;
 * check ends a boost whose time has run out.
 */
#include "progression/EarningsBoost.h"

#include <chrono>
#include <cstdio>

#include "core/DateTimeText.h"
#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"

namespace bc {

void EarningsBoost::start(Game& game) {
  Shared& b = game.shared<Shared>();
  // Starting during a running boost replaces its start, so the time left is not added on.
  b.startText = utcToText(game.wallClock().nowUtc());
  b.lengthSeconds = kGrantedSeconds;
  game.state().earningsBoost = kMultiplier;
  platform::SaveBatch batch(game.save());
  game.save().saveText(keys::earnBoostStart, b.startText);
  game.save().saveInt(keys::lastEarnBoostReward, kSavedMinutes);
  game.save().saveInt(keys::earnBoost, kMultiplier);
}

void EarningsBoost::restore(Game& game) {
  if (game.state().earningsBoost <= 1) return;
  Shared& b = game.shared<Shared>();
  platform::SaveStore& s = game.save();
  b.startText = s.exists(keys::earnBoostStart) ? s.loadText(keys::earnBoostStart) : std::string();
  const std::int32_t minutes = s.exists(keys::lastEarnBoostReward) ? s.loadInt(keys::lastEarnBoostReward) : 0;
  // The save holds minutes: 30 become 1800 seconds. Without a saved length it is 0.
  b.lengthSeconds = minutes * 60;
}

std::optional<std::int32_t> EarningsBoost::secondsLeft(Game& game) {
  if (game.state().earningsBoost <= 1) return std::nullopt;
  const Shared& b = game.shared<Shared>();
  const auto started = secondsFromText(b.startText);
  if (!started) return std::nullopt;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(game.wallClock().nowUtc().time_since_epoch()).count();
  const std::int64_t elapsed = now - *started;
  // A clock set back before the start ends the boost. With a length of 1800, an elapsed 1800 still
  // returns 0 and 1801 returns nothing.
  if (elapsed < 0 || elapsed > b.lengthSeconds) return std::nullopt;
  return static_cast<std::int32_t>(b.lengthSeconds - elapsed);
}

bool EarningsBoost::check(Game& game) {
  if (game.state().earningsBoost <= 1) return false;
  // Tests whether a value is present, so 0 seconds left still counts as running.
  if (secondsLeft(game)) return true;
  end(game);
  return false;
}

void EarningsBoost::end(Game& game) {
  // The old start and length may stay, since they are not read while the multiplier is 1.
  game.state().earningsBoost = 1;
  game.save().saveInt(keys::earnBoost, 1);
}

std::string EarningsBoost::countdownText(std::int32_t secondsLeft) {
  char buf[24];
  // Minutes are not split into hours: 3725 seconds read "62:05".
  std::snprintf(buf, sizeof buf, "%d:%02d", secondsLeft / 60, secondsLeft % 60);
  return buf;
}

}  // namespace bc
