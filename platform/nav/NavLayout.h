#pragma once

#include <limits>
#include <vector>

#include "platform/nav/NavAreaKind.h"

namespace bc::platform {

// A point on the ground plane: x and z of the world.
struct NavGroundPoint {
  float x = 0, z = 0;
};

// A flat walkable piece at ground height `height`. The outline is a convex
// polygon in either winding. Where areas overlap, the one declared later
// decides the kind of the overlap, so a crossing is simply painted over a road.
struct NavArea {
  NavAreaKind kind = NavAreaKind::Footpath;
  std::vector<NavGroundPoint> outline;
  float height = 0;
};

// A footprint cut out of every area it covers between `bottom` and `top`
// (pens, buildings, fences). Convex, either winding.
struct NavObstacle {
  std::vector<NavGroundPoint> outline;
  float bottom = -std::numeric_limits<float>::infinity();
  float top = std::numeric_limits<float>::infinity();
};

// What a scene's layout declares for navigation.
struct NavLayout {
  std::vector<NavArea> areas;
  std::vector<NavObstacle> obstacles;

  NavLayout& addRect(NavAreaKind kind, float minX, float minZ, float maxX, float maxZ, float height = 0);
  NavLayout& addPolygon(NavAreaKind kind, std::vector<NavGroundPoint> outline, float height = 0);
  NavLayout& addObstacleRect(float minX, float minZ, float maxX, float maxZ);
  NavLayout& addObstaclePolygon(std::vector<NavGroundPoint> outline);

  // A usable outline has at least three finite points, encloses some area and
  // turns the same way at every corner. Others are skipped by the mesh build.
  static bool usableOutline(const std::vector<NavGroundPoint>& outline);
};

}  // namespace bc::platform
