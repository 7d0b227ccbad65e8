#pragma once

namespace bc {

// The timing of a hold-to-repeat button: once held longer than `delay`, one
// repeat each time more than `interval` has gathered. While not held, or
// while repeats are not allowed (the first-play tutorial), both timers rest
// at 0, so a hold always starts afresh.
class HoldRepeat {
 public:
  static constexpr float kDelay = 0.1f;
  static constexpr float kInterval = 0.05f;

  explicit HoldRepeat(float delay = kDelay, float interval = kInterval) : delay_(delay), interval_(interval) {}

  void press() { held_ = true; }
  void release() { held_ = false; }
  bool held() const { return held_; }
  float heldSeconds() const { return heldSeconds_; }

  // Advances the hold by one frame; true when a repeat is due in it.
  bool step(float dt, bool allowed);

 private:
  float delay_, interval_;
  bool held_ = false;
  float heldSeconds_ = 0;
  float sinceRepeat_ = 0;
};

}  // namespace bc
