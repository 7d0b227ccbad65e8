#pragma once

#include <cstdint>

#include "core/Game.h"
#include "progression/StatisticsHistory.h"

namespace bc {

// Adds a sample to the statistics history every minute of play and saves
// it. What a minute earned and served is the change of the game's running
// totals; totals that went down started over with a new age, so their new
// value is what the minute added.
class StatisticsRecorder : public GameBehaviour {
  BC_COMPONENT(StatisticsRecorder, "IstatistikKaydi")
 public:
  static constexpr float kSampleSeconds = 60;

  StatisticsHistory history;
  float secondsIntoMinute = 0;

  // Closes the minute: its sample joins the history and the history is saved.
  void sample();

 protected:
  void start() override;
  void update() override;

 private:
  double lastMoneyEarned_ = 0;
  std::int32_t lastServed_ = 0;
};

}  // namespace bc
