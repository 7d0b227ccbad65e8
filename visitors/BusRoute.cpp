/*
 * Turns a clock into a position and heading along timed points and writes both to the object after
 * the frame's other updates. A new run is noticed by comparing the animator's play count with the
 * last one seen, so awake and restart store that count too.
 */
#include "visitors/BusRoute.h"

#include <algorithm>

namespace bc {

using platform::Vec3;

void BusRoute::awake() {
  if (!animator) animator = gameObject().getComponent<platform::Animator>();
  if (animator) playsSeen_ = animator->playCount();
  place();
}

Vec3 BusRoute::positionAt(float t) const {
  if (points.empty()) return gameObject().position();
  if (t <= points.front().time) return points.front().at;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    // With points at 10 s and 14 s, t = 11 gives k = 0.25, a quarter of the leg.
    const float k = span > 0 ? (t - a.time) / span : 1;
    return a.at + (b.at - a.at) * k;
  }
  return points.back().at;
}

Vec3 BusRoute::headingAt(float t) const {
  // The direction of the leg the vehicle is on; a vehicle waiting on a leg
  // of no length keeps facing the way it came.
  Vec3 dir{0, 0, 1};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 d = points[i].at - points[i - 1].at;
    if (d.sqrLength() > 1e-6f) dir = d;
    if (t <= points[i].time) break;
  }
  dir.y = 0;
  return dir;
}

void BusRoute::restart() {
  if (animator) playsSeen_ = animator->playCount();
  clock_ = 0;
  place();
}

void BusRoute::lateUpdate() {
  if (!animator) return;
  if (animator->playCount() != playsSeen_) {
    playsSeen_ = animator->playCount();
    clock_ = 0;
  } else if (animator->enabled()) {
    clock_ += time().deltaTime * animator->speed;
    // The inner difference is the clock before this frame's step. With holdAt 10, a step from 9.9
    // to 10.1 ends at 10, while a clock already at 12 stays at 12 and is not pulled back.
    if (holding) clock_ = std::min(clock_, std::max(holdAt, clock_ - time().deltaTime * animator->speed));
  }
  place();
}

void BusRoute::place() {
  gameObject().setPosition(positionAt(clock_));
  const Vec3 h = headingAt(clock_);
  if (h.sqrLength() > 1e-6f) gameObject().setRotation(platform::Quat::lookRotation(h));
}

}  // namespace bc
