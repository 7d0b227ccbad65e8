/*
 * Builds the ground the navigation tests walk on and supplies the loop that steps them through
 * time. The wall lists serve twice: as obstacles in the layout and as places the tests forbid, so
 * both always agree. Distances are measured flat, without height.
 */
#include "NavTestLayout.h"

#include <cmath>

namespace bc::platform::navtest {

// Walls stand at x 80 to 120, each 1 m thick. The gaps alternate between z 52 to 60 and z 0 to 8.
std::vector<Rect> sBendWalls() {
  std::vector<Rect> walls;
  for (int i = 0; i < 5; ++i) {
    const float x = 80.0f + 10.0f * i;
    // Even walls leave the gap at the far end, odd ones at the near end.
    walls.push_back(i % 2 == 0 ? Rect{x, 0, x + 1, 52} : Rect{x, 8, x + 1, 60});
  }
  return walls;
}

// The strips overlap at the corners, so the ring has no opening.
std::vector<Rect> penWalls() {
  return {{20, 90, 40, 91}, {20, 109, 40, 110}, {20, 90, 21, 110}, {39, 90, 40, 110}};
}

NavLayout testGround() {
  NavLayout layout;
  layout.addRect(NavAreaKind::Footpath, 0, 0, 60, 60);
  layout.addRect(NavAreaKind::Zone, 40, 40, 60, 60);
  layout.addRect(NavAreaKind::Footpath, 70, 0, 130, 60);
  for (const Rect& w : sBendWalls()) layout.addObstacleRect(w.minX, w.minZ, w.maxX, w.maxZ);
  layout.addRect(NavAreaKind::Footpath, 0, 70, 60, 130);
  for (const Rect& w : penWalls()) layout.addObstacleRect(w.minX, w.minZ, w.maxX, w.maxZ);
  layout.addRect(NavAreaKind::Footpath, 70, 64, 130, kRoadMinZ);
  layout.addRect(NavAreaKind::Road, 70, kRoadMinZ, 130, kRoadMaxZ);
  layout.addRect(NavAreaKind::Footpath, 70, kRoadMaxZ, 130, 86);
  layout.addRect(NavAreaKind::Crossing, kCrossingMinX, kRoadMinZ, kCrossingMaxX, kRoadMaxZ);
  layout.addRect(NavAreaKind::Parking, 130, 64, 150, 86);
  layout.addRect(NavAreaKind::Road, 70, 90, 90, 98);
  layout.addRect(NavAreaKind::Footpath, 0, 140, 30, 160, kTerraceHeight);
  return layout;
}

float flatDistance(NavVec3 a, NavVec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The condition is first checked after one step, so success is at least 1/60 s and cannot be
// mistaken for the negative time-out.
float runUntil(NavWorld& world, float seconds, const std::function<bool()>& done,
               const std::function<void()>& each) {
  constexpr float kDt = 1.0f / 60.0f;
  const int steps = static_cast<int>(std::ceil(seconds / kDt));
  for (int i = 0; i < steps; ++i) {
    world.step(kDt);
    if (each) each();
    if (done()) return (i + 1) * kDt;
  }
  return -1.0f;
}

}  // namespace bc::platform::navtest
