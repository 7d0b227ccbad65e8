#pragma once

#include <vector>

#include <DetourCrowd.h>

#include "platform/nav/NavRoute.h"

namespace bc::platform {

// Feeds planned routes to crowd agents. The crowd's corridor holds at most 256
// polygons and the crowd's own planner only looks a short way ahead, so a long
// route is handed over a window at a time and topped up as the agent advances.
class NavRouteFollower {
 public:
  NavRouteFollower(dtCrowd& crowd, int corridorPolygons);
  ~NavRouteFollower();
  NavRouteFollower(const NavRouteFollower&) = delete;
  NavRouteFollower& operator=(const NavRouteFollower&) = delete;

  // Starts crowd agent `idx` along `route` from the polygon it stands on. An
  // agent that has drifted off the route's first polygons is joined to it by a
  // short local search. False when the route cannot be joined.
  bool follow(int idx, NavRoute& route);
  // Hands the next part of the route to the crowd once the corridor runs low.
  // False when the corridor no longer ends where the route continues.
  bool topUp(int idx, NavRoute& route);
  // Takes the corridor back into `route` and stops the agent.
  void takeBack(int idx, NavRoute& route);
  // Stops the agent where it stands: no target, no velocity.
  void halt(int idx);
  // Avoidance of other agents and walls. Walls are avoided by a full radius on
  // top of the mesh's own margin, which would keep an agent from ever reaching
  // an end on the mesh edge, so the last stretch is walked without it.
  void setAvoidance(int idx, bool on);

  // Resting: a halted agent that touches nobody is left out of the crowd's
  // update (it keeps its place in the neighbour grid, so others still see,
  // avoid and bump into it, but it is not pushed). Called after each crowd
  // update: first every agent may come to rest, then walkers wake the
  // resting agents they are about to touch, which rejoin the update from the
  // next frame and are pushed as any standing agent is.
  void rest(int idx);
  void wakeTouched(int idx);
  // Other agents within the crowd's query range at the last update.
  int neighbours(int idx) const { return crowd_.getAgent(idx)->nneis; }

  // Straight-line length along what is left of the route.
  float remaining(int idx, const NavRoute& route) const;
  // Walking distance to the route's end when the end is among the corners the
  // crowd steers by; a negative value when it is further than that.
  float distanceToEnd(int idx) const;

 private:
  void setCorridor(dtCrowdAgent& agent, const dtPolyRef* polys, int count, const float* target);
  bool windowTarget(const NavRoute& route, dtPolyRef last, bool final, float* target) const;
  bool join(const dtCrowdAgent& agent, NavRoute& route);
  static void wake(dtCrowdAgent& agent);
  bool touching(const dtCrowdAgent& agent, const dtCrowdAgent& other) const;

  dtCrowd& crowd_;
  const dtNavMeshQuery* query_ = nullptr;  // the crowd's own; only used between crowd updates
  int capacity_;
  std::vector<dtPolyRef> scratch_;
  mutable std::vector<dtPolyRef> joined_;
  mutable std::vector<float> straight_;
};

}  // namespace bc::platform
