#pragma once

namespace bc::frontend {

// Turns the real time between drawn frames into whole simulation steps of
// 1/60 s, so the window plays exactly the game that headless runs and
// replays check, whatever the display's rate. The part of a step not yet
// played carries over to the next frame. After a stall (a dragged window, a
// breakpoint) at most kMaxSteps are played and the rest of the backlog is
// dropped: the game slows down for a moment instead of spending ever longer
// catching up.
class FixedStepClock {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr int kMaxSteps = 6;  // a tenth of a second

  // Real seconds since the previous frame; returns how many steps to run now.
  int advance(double realSeconds);
  // Forgets the part step carried over (the game was away).
  void reset() { carried_ = 0; }

  double carried() const { return carried_; }
  double droppedSeconds() const { return dropped_; }

 private:
  double carried_ = 0;  // real time owed to the simulation, under one step after advance()
  double dropped_ = 0;  // real time given up after stalls, in total
};

}  // namespace bc::frontend
