#pragma once

#include <cstdint>
#include <string>

namespace bc {

class Game;

// The speed boost: BoosterProccess = 10 for 120 seconds of play. Its start
// is written down, but SpeedBoosted stays 1, so a restart begins without it.
class SpeedBoost {
 public:
  static constexpr std::int32_t kTerm = 10;
  static constexpr float kLengthSeconds = 120;

  struct Shared {
    float playedSeconds = 0;  // timerspeed
    float lengthSeconds = 0;  // SpeedKacDakikaMax
  };

  // Starts the boost now; the saves join the caller's commit.
  static void start(Game& game);
  // One frame of play while the boost runs; true when this frame ended it.
  static bool advance(Game& game, float dt);
  static bool running(const Game& game);
  // Seconds left, never below 0.
  static float secondsLeft(Game& game);
  // "02:00" at the start: minutes and seconds of the time left, rounded up
  // so the last second shows 00:01, not 00:00.
  static std::string countdownText(float secondsLeft);
};

}  // namespace bc
