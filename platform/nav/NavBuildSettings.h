#pragma once

#include <cstdint>

#include "platform/nav/NavAgentProfile.h"
#include "platform/nav/NavAgentType.h"
#include "platform/nav/NavVec3.h"

namespace bc::platform {

// How walkable cells are grouped into polygons. Watershed gives the best
// shaped polygons but costs several times as much on a farm-sized layout;
// monotone is the quickest and leaves longer slivers, which the route
// straightening does not mind.
enum class NavPartition : std::uint8_t { Watershed, Monotone, Layers };

// Everything tunable about a navigation world: the mesh build, the two kinds
// of agent, how much path planning one frame may do, and when an agent counts
// as arrived or stuck.
struct NavBuildSettings {
  // Mesh. The mesh keeps every agent's centre one person radius away from
  // edges; roads and parking keep cars one car radius away from anything they
  // may not drive on. Radii are rounded up to whole cells; 0.4 m cells keep a
  // 200 m x 300 m farm's build in the tens of milliseconds.
  float cellSize = 0.4f;
  float cellHeight = 0.1f;
  float climb = 0.4f;      // tallest step between areas that is still walked over
  float clearance = 2.0f;  // headroom an agent needs
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;
  float minRegionSize = 1.5f;    // square side; smaller islands are dropped
  float mergeRegionSize = 6.0f;  // regions smaller than this square merge into neighbours
  NavPartition partition = NavPartition::Monotone;

  NavAgentProfile person = NavAgentProfile::defaultPerson();
  NavAgentProfile car = NavAgentProfile::defaultCar();
  int maxAgents = 2048;  // agents in the crowd at once; disabled agents do not count
  // The crowd starts with room for this many and doubles as agents join, up
  // to maxAgents: its update walks its whole room several times a step.
  int firstCrowdAgents = 64;

  // Planning budget per step: a burst of requests is served over several steps.
  // A game's crowd steps 30 times a second (FrameTime::navigationDeltaTime).
  int plansPerStep = 32;
  int searchIterationsPerStep = 4096;
  int searchNodes = 16384;
  int maxPathPolygons = 4096;
  // How much of a long route is handed to the crowd at a time; the rest follows
  // as the agent advances. The crowd itself holds at most 256 polygons.
  int corridorPolygons = 250;

  NavVec3 placementExtents{3.0f, 5.0f, 3.0f};    // how far a new agent is moved to reach the mesh
  NavVec3 destinationExtents{8.0f, 8.0f, 8.0f};  // how far off the mesh a destination may lie

  float minArrivalDistance = 0.1f;  // an arrival distance of 0 still ends somewhere
  // An agent that got less than stuckProgress metres, and less than
  // stuckSpeedShare of what its top speed would cover, from where it was
  // stuckSeconds ago counts as stuck: it re-plans and for nudgeSeconds pushes
  // on without avoiding others.
  float stuckSeconds = 3.0f;
  float stuckProgress = 0.3f;
  float stuckSpeedShare = 0.1f;
  float nudgeSeconds = 1.5f;

  const NavAgentProfile& profile(NavAgentType type) const { return type == NavAgentType::Car ? car : person; }
};

}  // namespace bc::platform
