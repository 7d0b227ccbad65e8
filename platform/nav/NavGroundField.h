#pragma once

#include <vector>

#include <Recast.h>

#include "platform/nav/NavLayout.h"

namespace bc::platform {

// The grid the ground is sampled on.
struct NavGroundGrid {
  float bmin[3] = {0, 0, 0};
  float bmax[3] = {0, 0, 0};
  float cellSize = 0.3f;
  float cellHeight = 0.1f;
  int width = 0;  // cells along x
  int depth = 0;  // cells along z
  int walkableHeight = 20;  // cells of headroom
  int walkableClimb = 4;    // cells of step
};

// Fills Recast's compact heightfield straight from the layout. Every area is
// flat, so voxelising triangles would only find what we already know: a cell
// whose centre lies in an area gets a floor at the area's height, later areas
// overwrite earlier ones at the same height, and cells inside an obstacle that
// covers that height get none. Neighbouring floors connect when the step
// between them is climbable and there is headroom.
class NavGroundField {
 public:
  static bool build(const std::vector<const NavArea*>& areas, const std::vector<const NavObstacle*>& obstacles,
                    const NavGroundGrid& grid, rcCompactHeightfield& field);

  // Cells of row `z` whose centres lie inside a convex outline: [first, last].
  static bool rowSpan(const std::vector<NavGroundPoint>& outline, const NavGroundGrid& grid, int z, int& first,
                      int& last);
};

}  // namespace bc::platform
