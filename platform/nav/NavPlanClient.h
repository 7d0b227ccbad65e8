#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace bc::platform {

// Where a search starts and where it should go.
struct NavPlanRequest {
  dtPolyRef startRef = 0;
  float startPos[3] = {0, 0, 0};
  float goal[3] = {0, 0, 0};
  const dtQueryFilter* filter = nullptr;
};

// What a search found. `found` is false when the start or the goal has no
// mesh near it; `reached` is false when the route ends short of the goal.
struct NavPlanResult {
  const dtPolyRef* path = nullptr;
  int count = 0;
  float end[3] = {0, 0, 0};
  bool found = false;
  bool reached = false;
};

// The side of the world that the planner asks for requests and hands results.
class NavPlanClient {
 public:
  virtual ~NavPlanClient() = default;
  // Fills the request for `slot`; false drops the request.
  virtual bool describePlan(int slot, NavPlanRequest& request) = 0;
  virtual void planFinished(int slot, const NavPlanResult& result) = 0;
};

}  // namespace bc::platform
