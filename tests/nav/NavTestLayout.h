#pragma once

#include <functional>
#include <vector>

#include "platform/nav/NavLayout.h"
#include "platform/nav/NavVec3.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform::navtest {

// A ground rectangle, used to say where an agent must never be.
struct Rect {
  float minX, minZ, maxX, maxZ;
  bool contains(NavVec3 p) const { return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ; }
};

// The purpose-built test ground, all at height 0 unless said otherwise:
// - open field: footpath [0,60] x [0,60], its corner [40,60] x [40,60] a zone
// - S-bend: footpath [70,130] x [0,60] split by five walls that leave gaps at
//   alternate ends, so the only way through snakes about 300 m
// - pen: footpath [0,60] x [70,130] with a closed ring of walls around
//   [20,40] x [90,110]; the island inside cannot be reached
// - road strip: footpath [70,130] x [64,70], road [70,130] x [70,80],
//   footpath [70,130] x [80,86], crossing [124,128] x [70,80]
// - car park: parking [130,150] x [64,86], at the east end of the road strip
// - lone road: road [70,90] x [90,98], joined to nothing
// - low terrace: footpath [0,30] x [140,160] at height -2.3
NavLayout testGround();
std::vector<Rect> sBendWalls();
std::vector<Rect> penWalls();

inline constexpr float kRoadMinZ = 70, kRoadMaxZ = 80, kCrossingMinX = 124, kCrossingMaxX = 128;
inline constexpr float kTerraceHeight = -2.3f;

float flatDistance(NavVec3 a, NavVec3 b);

// Steps `world` at 60 Hz until `done` holds or `seconds` have passed; calls
// `each` after every step. Returns the simulated time taken, or a negative
// value on time-out.
float runUntil(NavWorld& world, float seconds, const std::function<bool()>& done,
               const std::function<void()>& each = {});

}  // namespace bc::platform::navtest
