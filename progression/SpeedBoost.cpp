/*
 * Runs the timed boost on two pieces of state: the game state's speedBoost, which counts as
 * running while above 1, and a shared clock of played seconds. start sets both, advance must then
 * be called with each frame's time, and the frame that passes the length puts speedBoost back to
 * 1.
 */
#include "progression/SpeedBoost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DateTimeText.h"
#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"

namespace bc {

void SpeedBoost::start(Game& game) {
  Shared& b = game.shared<Shared>();
  // Starting again during a boost restarts the full length; the time left is not added.
  b.playedSeconds = 0;
  b.lengthSeconds = kLengthSeconds;
  game.state().speedBoost = kTerm;
  platform::SaveBatch batch(game.save());
  game.save().saveText(keys::speedBoostStart, utcToText(game.wallClock().nowUtc()));
  game.save().saveInt(keys::lastSpeedBoostReward, 1);
}

bool SpeedBoost::running(const Game& game) { return game.state().speedBoost > 1; }

bool SpeedBoost::advance(Game& game, float dt) {
  if (!running(game)) return false;
  Shared& b = game.shared<Shared>();
  b.playedSeconds += dt;
  if (b.playedSeconds <= b.lengthSeconds) return false;
  game.state().speedBoost = 1;
  b.playedSeconds = 0;
  return true;
}

float SpeedBoost::secondsLeft(Game& game) {
  const Shared& b = game.shared<Shared>();
  return std::max(0.0f, b.lengthSeconds - b.playedSeconds);
}

std::string SpeedBoost::countdownText(float secondsLeft) {
  // 59.2 seconds rounds up to 60 and shows "01:00".
  const int s = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

}  // namespace bc
