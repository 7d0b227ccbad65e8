#include "frontend/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace bc::frontend {

int FixedStepClock::advance(double realSeconds) {
  if (!(realSeconds > 0)) return 0;  // a clock that went backwards, or no time at all
  carried_ += realSeconds;
  // The step as the simulation plays it (a float), so the real time a step
  // takes off the backlog is the time it simulates. The tolerance lets a
  // frame of exactly three steps' length (a 20 Hz display) play three steps
  // although the float step is a hair longer than 1/60 s.
  const double step = static_cast<double>(kStep);
  double whole = std::floor(carried_ / step + 1e-6);
  if (whole > kMaxSteps) {
    dropped_ += carried_ - kMaxSteps * step;
    carried_ = kMaxSteps * step;
    whole = kMaxSteps;
  }
  carried_ = std::max(0.0, carried_ - whole * step);
  return static_cast<int>(whole);
}

}  // namespace bc::frontend
