#pragma once

#include <DetourCrowd.h>

namespace bc::platform {

struct NavBuildSettings;

// Moves every agent of a full crowd into a larger one, each at the same index
// and in the same state: position, velocities, corridor, walls, neighbours,
// corners and target. The crowd's update walks its whole capacity several
// times a frame, so a world starts small and grows as agents join; since
// agents keep their order and indices, the crowd moves exactly as one that
// was that large from the start.
class NavCrowdGrowth {
 public:
  // The new crowd, set up with `settings`' filters and avoidance, or null
  // when it could not be made.
  static dtCrowd* grow(dtCrowd& from, int capacity, float maxAgentRadius, dtNavMesh* mesh,
                       const NavBuildSettings& settings);

 private:
  static void copyAgent(const dtCrowdAgent& from, dtCrowdAgent& to);
};

}  // namespace bc::platform
