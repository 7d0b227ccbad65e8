#include "platform/nav/NavCrowdGrowth.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <DetourCommon.h>

#include "platform/nav/NavWorld.h"

namespace bc::platform {

dtCrowd* NavCrowdGrowth::grow(dtCrowd& from, int capacity, float maxAgentRadius, dtNavMesh* mesh,
                              const NavBuildSettings& settings) {
  dtCrowd* to = dtAllocCrowd();
  if (!to || !to->init(capacity, maxAgentRadius, mesh)) {
    dtFreeCrowd(to);
    return nullptr;
  }
  NavWorld::configureCrowd(*to, settings);
  // A new crowd hands out the lowest free index: fill every index in turn,
  // with a stand-in where the old crowd had a gap, and free the stand-ins.
  std::vector<int> standIns;
  for (int i = 0; i < from.getAgentCount(); ++i) {
    const dtCrowdAgent* old = from.getAgent(i);
    const dtCrowdAgentParams params = old->params;
    const int idx = to->addAgent(old->npos, &params);
    if (idx != i) {
      dtFreeCrowd(to);
      return nullptr;
    }
    if (old->active) {
      copyAgent(*old, *to->getEditableAgent(idx));
    } else {
      standIns.push_back(idx);
    }
  }
  for (int idx : standIns) to->removeAgent(idx);
  return to;
}

void NavCrowdGrowth::copyAgent(const dtCrowdAgent& from, dtCrowdAgent& to) {
  to.state = from.state;
  to.partial = from.partial;
  to.corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
  if (from.corridor.getPathCount() > 0) {
    to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(), from.corridor.getPathCount());
  }
  // The wall list is plain data whose class forbids assignment; its bytes
  // carry it over whole, so the next step needs no new wall query.
  std::memcpy(static_cast<void*>(&to.boundary), static_cast<const void*>(&from.boundary), sizeof to.boundary);
  to.topologyOptTime = from.topologyOptTime;
  std::copy(std::begin(from.neis), std::end(from.neis), std::begin(to.neis));
  to.nneis = from.nneis;
  to.desiredSpeed = from.desiredSpeed;
  dtVcopy(to.npos, from.npos);
  dtVcopy(to.disp, from.disp);
  dtVcopy(to.dvel, from.dvel);
  dtVcopy(to.nvel, from.nvel);
  dtVcopy(to.vel, from.vel);
  to.params = from.params;
  std::memcpy(to.cornerVerts, from.cornerVerts, sizeof from.cornerVerts);
  std::memcpy(to.cornerFlags, from.cornerFlags, sizeof from.cornerFlags);
  std::memcpy(to.cornerPolys, from.cornerPolys, sizeof from.cornerPolys);
  to.ncorners = from.ncorners;
  to.targetState = from.targetState;
  to.targetRef = from.targetRef;
  dtVcopy(to.targetPos, from.targetPos);
  to.targetPathqRef = from.targetPathqRef;
  to.targetReplan = from.targetReplan;
  to.targetReplanTime = from.targetReplanTime;
}

}  // namespace bc::platform
