// The window's clock: real time between drawn frames becomes whole 1/60 s
// steps, so every draw rate plays the same simulation as a headless run;
// a stall plays a few steps and drops the rest instead of catching up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "frontend/FixedStepClock.h"

namespace bc::frontend {
namespace {

constexpr double kStep = FixedStepClock::kStep;

TEST(FixedStepClock, PlaysRealTimeInWholeStepsAtAnyDrawRate) {
  struct Case {
    const char* display;
    std::function<double(int)> frame;  // real seconds of the i-th frame
    std::set<int> stepsPerFrame;       // what any one frame may play
  };
  const Case cases[] = {
      {"144 Hz", [](int) { return 1.0 / 144; }, {0, 1}},
      {"60 Hz", [](int) { return 1.0 / 60; }, {1}},
      {"60 Hz with jitter", [](int i) { return 1.0 / 60 + ((i * 7) % 5 - 2) * 0.0015; }, {0, 1, 2}},
      {"30 Hz", [](int) { return 1.0 / 30; }, {2}},
      {"20 Hz", [](int) { return 1.0 / 20; }, {3}},
      {"a slow machine at 11 fps", [](int) { return 1.0 / 11; }, {5, 6}},
      {"uneven frames", [](int i) { return 0.004 + ((i * 37) % 100) * 0.0006; }, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    FixedStepClock clock;
    double real = 0;
    long steps = 0;
    std::set<int> seen;
    for (int i = 0; real < 10.0; ++i) {
      const double dt = c.frame(i);
      real += dt;
      const int n = clock.advance(dt);
      seen.insert(n);
      steps += n;
      // The simulation never runs ahead of the real clock, nor falls a step behind it.
      ASSERT_LE(steps * kStep, real + 1e-6) << c.display << " frame " << i;
      ASSERT_GT((steps + 1) * kStep, real - 1e-6) << c.display << " frame " << i;
    }
    for (int n : seen) EXPECT_TRUE(c.stepsPerFrame.count(n)) << c.display << ": a frame played " << n << " steps";
    EXPECT_EQ(clock.droppedSeconds(), 0) << c.display;
  }
}

TEST(FixedStepClock, AStallPlaysAFewStepsAndDropsTheRest) {
  struct Case {
    double stall;
    int steps;
    double dropped;
  };
  const Case cases[] = {
      {0.09, 5, 0},  // a slow frame, still played in full (the part step carries over)
      {0.1, 6, 0},
      {0.5, 6, 0.4},  // a dragged window
      {30, 6, 29.9},  // a breakpoint
  };
  for (const Case& c : cases) {
    FixedStepClock clock;
    for (int i = 0; i < 60; ++i) ASSERT_EQ(clock.advance(kStep), 1);
    EXPECT_EQ(clock.advance(c.stall), c.steps) << c.stall << " s";
    EXPECT_NEAR(clock.droppedSeconds(), c.dropped, 1e-6) << c.stall << " s";
    // No catching up afterwards: the next frames are ordinary ones.
    const int next = clock.advance(kStep);
    EXPECT_TRUE(next == 1 || (c.dropped == 0 && next == 2)) << c.stall << " s: then " << next;
    EXPECT_EQ(clock.advance(kStep), 1) << c.stall << " s";
  }
}

TEST(FixedStepClock, ResetForgetsTheCarriedPartAndBackwardsTimeIsNoTime) {
  FixedStepClock clock;
  EXPECT_EQ(clock.advance(0.75 * kStep), 0);
  EXPECT_EQ(clock.advance(0.5 * kStep), 1) << "the part step carried over";
  EXPECT_EQ(clock.advance(0.5 * kStep), 0);  // three quarters of a step owed
  clock.reset();
  EXPECT_EQ(clock.advance(0.5 * kStep), 0) << "the carried part was forgotten";
  for (double odd : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(clock.advance(odd), 0) << odd;
    EXPECT_GE(clock.carried(), 0) << odd;
    EXPECT_LT(clock.carried(), kStep) << odd;
  }
  EXPECT_EQ(clock.advance(0.5 * kStep), 1) << "odd readings took nothing away";
}

}  // namespace
}  // namespace bc::frontend
