#pragma once

#include <Recast.h>

namespace bc::platform {

// Shrinks the walkable ground of a compact heightfield away from its edges.
// Only the band along edges is visited, so the cost follows the length of the
// edges rather than the size of the farm.
class NavEdgeErosion {
 public:
  // Removes every cell within `cells` of an edge, so that an agent's centre
  // keeps that much room.
  static void shrinkWalkable(rcCompactHeightfield& field, int cells);
  // Marks car-kind cells within `cells` of anything a car may not use as margin.
  static void markCarMargins(rcCompactHeightfield& field, int cells);
};

}  // namespace bc::platform
