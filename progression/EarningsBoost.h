#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bc {

class Game;

// The earnings boost: KazancBooster = 2 for a stretch of real (UTC) time, so
// time with the game closed counts and the boost survives a restart through
// EarnBoosted, EarnTimerPUS and EarnerLastOdulint.
class EarningsBoost {
 public:
  static constexpr std::int32_t kMultiplier = 2;
  static constexpr std::int32_t kGrantedSeconds = 300;
  // A restart knows the boost only by its minute value: 4 minutes from the
  // saved start.
  static constexpr std::int32_t kSavedMinutes = 4;

  // What the boost timers keep for one run.
  struct Shared {
    std::string startText;       // EarnTimerPus
    std::int32_t lengthSeconds = 0;  // EarnKacDakikaMax
  };

  // Starts the boost now; the saves join the caller's commit.
  static void start(Game& game);
  // A boost saved by an earlier run: its start and its length (minutes x 60).
  static void restore(Game& game);
  // Whole seconds left, or none when the boost is over: past its length, a
  // start in the future (the clock was set back) or a start that cannot be
  // read. An earnings boost is never made longer by touching the clock.
  static std::optional<std::int32_t> secondsLeft(Game& game);
  // Ends the boost when secondsLeft says so; true while it runs.
  static bool check(Game& game);
  static void end(Game& game);
  // "4:59": minutes and seconds of the time left.
  static std::string countdownText(std::int32_t secondsLeft);
};

}  // namespace bc
