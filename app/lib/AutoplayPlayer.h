#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "app/lib/AutoplayChecks.h"
#include "app/lib/AutoplayClicker.h"
#include "app/lib/AutoplayReport.h"
#include "app/lib/PacingLog.h"
#include "core/EventSubscription.h"

namespace bc {

class AutoplayVisits;
class Game;

struct AutoplaySettings {
  double minutes = 20;               // simulated minutes on the farm
  double progressEveryMinutes = 5;   // a progress line this often
  double sampleEverySeconds = 30;    // a pacing sample this often
  // A farm that starts with the first-play tutorial is led through it by
  // tapping what each step points at (the game is made to play it).
};

// Plays a new game through clicks only, as a careful player would: chooses
// a language, buys stations when it can afford them, upgrades them by tap
// and by hold, hires, buys desks and farm upgrades, feeds starving pens
// from the barn, opens and closes every panel it reaches and drags the
// camera to what is off screen. Every simulated second it runs the checks
// of AutoplayChecks; the first broken one ends the run.
class AutoplayPlayer {
 public:
  // `progress` gets a line every few simulated minutes; may be null.
  AutoplayPlayer(Game& game, AutoplaySettings settings, std::ostream* progress);
  ~AutoplayPlayer();

  AutoplayReport play();
  const PacingLog& log() const { return log_; }

  // ---- for the visits ----
  // Lets simulated time pass at 1/60 s frames, checking each second.
  void wait(float seconds);
  static constexpr int kTutorialTries = 600;
  // Until the camera has not moved for a little more than a tap needs.
  void waitForStillCamera();
  double now() const { return seconds_; }
  double incomePerMinute() const;
  Game& game() { return game_; }
  AutoplayClicker& clicker() { return clicker_; }
  AutoplayChecks& checks() { return checks_; }
  AutoplayReport& report() { return report_; }

 private:
  void boot();
  void followTutorial();
  void frame();
  void sample();
  void progressLine();

  Game& game_;
  AutoplaySettings settings_;
  std::ostream* progress_;
  AutoplayClicker clicker_;
  AutoplayChecks checks_;
  std::unique_ptr<AutoplayVisits> visits_;
  PacingLog log_;
  AutoplayReport report_;
  EventSubscription purchases_;
  std::int64_t frames_ = 0;
  double seconds_ = 0;      // since the farm began
  double farmStartEarned_ = 0;
  double lastSample_ = -1e9;
  double lastProgress_ = 0;
  std::vector<std::pair<double, double>> earnedHistory_;  // (second, earned), the last minute
};

}  // namespace bc
