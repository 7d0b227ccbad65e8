#pragma once

#include <vector>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Vec.h"

namespace bc {

// The animated route of a vehicle that does not steer itself: timed route
// points the object passes through, played by its animator. The route's
// clock runs at the animator's speed while the animator is enabled, so
// speed 0 stops the vehicle where it is and each play of the animator
// starts the route again from its first point. The bus drives its road this
// way, and the ship sails to its landing and away again.
class BusRoute : public GameBehaviour {
  BC_COMPONENT(BusRoute)
 public:
  struct Point {
    platform::Vec3 at;
    float time = 0;  // seconds from the start of the route
  };
  std::vector<Point> points;  // in time order
  platform::Animator* animator = nullptr;
  // While set, the clock does not pass holdAt: the vehicle waits there (the
  // ship alongside its landing) until released.
  bool holding = false;
  float holdAt = 0;

  float clock() const { return clock_; }
  // Back to the first point at once (a play of the animator does it too,
  // at the end of the frame).
  void restart();
  float duration() const { return points.empty() ? 0 : points.back().time; }
  bool atHold() const { return holding && clock_ >= holdAt; }
  // Where the route is at time t, and the way it faces there.
  platform::Vec3 positionAt(float t) const;
  platform::Vec3 headingAt(float t) const;

 protected:
  void awake() override;
  // After the frame's updates, so a run started this frame starts from its
  // first point before anything is drawn.
  void lateUpdate() override;

 private:
  void place();
  float clock_ = 0;
  int playsSeen_ = 0;
};

}  // namespace bc
