/*
 * Moves crowd agents along planned routes by writing their corridor and target fields directly
 * instead of using the crowd's own path requests. A route is consumed from the front: follow and
 * topUp move polygons into the corridor, and takeBack puts the corridor's polygons back ahead of
 * the rest. Agents without a target can be put to rest by marking them invalid, which the crowd
 * skips, and are woken by being marked walking again.
 */
#include "platform/nav/NavRouteFollower.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>

namespace bc::platform {

namespace {

constexpr int kJoinReach = 8;     // how far along the route a drifted agent rejoins it
constexpr int kJoinPolygons = 64;
constexpr int kStraightPoints = 256;
// Agents closer than this share of their two radii count as touching: a
// little more than contact, so a resting agent wakes a frame before a walker
// reaches it.
constexpr float kTouchReach = 1.25f;

float flatDistance(const float* a, const float* b) { return dtVdist2D(a, b); }

}  // namespace

// The upper bound stays under the 256 polygons a corridor can hold, and the lower one keeps the
// half-full mark in topUp at two or more.
NavRouteFollower::NavRouteFollower(dtCrowd& crowd, int corridorPolygons)
    : crowd_(crowd), query_(crowd.getNavMeshQuery()), capacity_(std::clamp(corridorPolygons, 4, 250)) {}

NavRouteFollower::~NavRouteFollower() = default;

bool NavRouteFollower::follow(int idx, NavRoute& route) {
  dtCrowdAgent* agent = crowd_.getEditableAgent(idx);
  if (!agent || !agent->active || route.polys.empty()) return false;
  // Waking comes first, because a resting agent is marked invalid and the state check below would
  // turn it away.
  wake(*agent);
  if (agent->state != DT_CROWDAGENT_STATE_WALKING) return false;
  std::vector<dtPolyRef>& polys = route.polys;
  // Polygons before the agent's own are already behind it: with a route A B C D and the agent on
  // C, C D remains.
  const auto here = std::find(polys.begin(), polys.end(), agent->corridor.getFirstPoly());
  if (here != polys.end()) {
    polys.erase(polys.begin(), here);
  } else if (!join(*agent, route)) {
    return false;
  }
  // With a capacity of 100 and a route of 230, the first window takes 100 and leaves 130. Once 50
  // are left in the corridor, topUp adds 50 and leaves 80.
  const int count = std::min(capacity_, static_cast<int>(polys.size()));
  const bool final = count == static_cast<int>(polys.size());
  float target[3];
  if (!windowTarget(route, polys[count - 1], final, target)) return false;
  setCorridor(*agent, polys.data(), count, target);
  // The handed-over polygons are erased only now, since setCorridor reads them from this vector.
  polys.erase(polys.begin(), polys.begin() + count);
  return true;
}

bool NavRouteFollower::join(const dtCrowdAgent& agent, NavRoute& route) {
  std::vector<dtPolyRef>& polys = route.polys;
  // A short route is met at its last polygon. With 20 polygons the meeting point is index 8, so
  // the first nine are replaced by the local path, which itself ends in polygon 8.
  const int meet = std::min(static_cast<int>(polys.size()) - 1, kJoinReach);
  float point[3];
  if (dtStatusFailed(query_->closestPointOnPoly(polys[meet], agent.npos, point, nullptr))) return false;
  scratch_.resize(kJoinPolygons);
  int count = 0;
  const dtStatus status =
      query_->findPath(agent.corridor.getFirstPoly(), polys[meet], agent.npos, point,
                       crowd_.getFilter(agent.params.queryFilterType), scratch_.data(), &count, kJoinPolygons);
  // findPath also succeeds with a partial path, so the last polygon has to be compared to know
  // that the route was really met.
  if (dtStatusFailed(status) || count == 0 || scratch_[count - 1] != polys[meet]) return false;
  polys.erase(polys.begin(), polys.begin() + meet + 1);
  polys.insert(polys.begin(), scratch_.begin(), scratch_.begin() + count);
  return true;
}

bool NavRouteFollower::topUp(int idx, NavRoute& route) {
  // An empty route means that the last window has already been handed over, so there is nothing to
  // do.
  if (route.polys.empty()) return true;
  dtCrowdAgent* agent = crowd_.getEditableAgent(idx);
  if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return false;
  const int have = agent->corridor.getPathCount();
  if (have > capacity_ / 2) return true;
  // If the corridor no longer ends at the target polygon set with the last window, the next
  // polygons would not connect to it.
  if (have == 0 || agent->corridor.getLastPoly() != agent->targetRef) return false;
  const int take = std::min(capacity_ - have, static_cast<int>(route.polys.size()));
  const bool final = take == static_cast<int>(route.polys.size());
  float target[3];
  if (!windowTarget(route, route.polys[take - 1], final, target)) return false;
  // The corridor's remaining path and the new part are joined in a separate buffer, because
  // setCorridor replaces the corridor's contents as a whole.
  scratch_.assign(agent->corridor.getPath(), agent->corridor.getPath() + have);
  scratch_.insert(scratch_.end(), route.polys.begin(), route.polys.begin() + take);
  setCorridor(*agent, scratch_.data(), have + take, target);
  route.polys.erase(route.polys.begin(), route.polys.begin() + take);
  return true;
}

void NavRouteFollower::takeBack(int idx, NavRoute& route) {
  dtCrowdAgent* agent = crowd_.getEditableAgent(idx);
  // Without a target the corridor holds only the polygon underfoot, which is not part of a route.
  // The copy must come before halt, which resets the corridor.
  if (agent->targetState != DT_CROWDAGENT_TARGET_NONE && agent->corridor.getPathCount() > 0) {
    route.polys.insert(route.polys.begin(), agent->corridor.getPath(),
                       agent->corridor.getPath() + agent->corridor.getPathCount());
  }
  halt(idx);
}

void NavRouteFollower::halt(int idx) {
  crowd_.resetMoveTarget(idx);
  dtCrowdAgent* agent = crowd_.getEditableAgent(idx);
  dtVset(agent->dvel, 0, 0, 0);
  dtVset(agent->nvel, 0, 0, 0);
  dtVset(agent->vel, 0, 0, 0);
  agent->desiredSpeed = 0;
  // A halted agent wants no velocity and avoidance would only sample zero
  // for it: the crowd copies the zero desired velocity instead. Others still
  // avoid it and push against it. setCorridor turns avoidance back on.
  agent->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
  agent->ncorners = 0;
  // Shrinking the corridor to the polygon underfoot leaves a valid starting polygon for the next
  // follow.
  agent->corridor.reset(agent->corridor.getFirstPoly(), agent->npos);
}

float NavRouteFollower::remaining(int idx, const NavRoute& route) const {
  const dtCrowdAgent* agent = crowd_.getAgent(idx);
  // The buffers are members to save allocations, so despite being const this method must not run
  // on two threads at once.
  joined_.clear();
  if (agent->targetState != DT_CROWDAGENT_TARGET_NONE) {
    joined_.assign(agent->corridor.getPath(), agent->corridor.getPath() + agent->corridor.getPathCount());
  }
  joined_.insert(joined_.end(), route.polys.begin(), route.polys.end());
  const float end[3] = {route.end.x, route.end.y, route.end.z};
  // The direct distance stands in when there is no path to measure, and also when the straight
  // path search fails below.
  if (joined_.empty()) return dtVdist(agent->npos, end);
  straight_.resize(kStraightPoints * 3);
  int count = 0;
  if (dtStatusFailed(query_->findStraightPath(agent->npos, end, joined_.data(), static_cast<int>(joined_.size()),
                                              straight_.data(), nullptr, nullptr, &count, kStraightPoints)) ||
      count == 0) {
    return dtVdist(agent->npos, end);
  }
  float length = dtVdist(agent->npos, &straight_[0]);
  for (int i = 1; i < count; ++i) length += dtVdist(&straight_[(i - 1) * 3], &straight_[i * 3]);
  return length;
}

float NavRouteFollower::distanceToEnd(int idx) const {
  const dtCrowdAgent* agent = crowd_.getAgent(idx);
  if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return -1;
  const int n = agent->ncorners;
  // No corners left: the crowd dropped the end corner because the agent is on it.
  if (n == 0) return flatDistance(agent->npos, agent->corridor.getTarget());
  // The end flag shows that the corridor's end is among the corners. That is the route's own end
  // only after the last window has been handed over.
  if (!(agent->cornerFlags[n - 1] & DT_STRAIGHTPATH_END)) return -1;
  float d = flatDistance(agent->npos, &agent->cornerVerts[0]);
  for (int i = 1; i < n; ++i) d += flatDistance(&agent->cornerVerts[(i - 1) * 3], &agent->cornerVerts[i * 3]);
  return d;
}

// The crowd skips agents that are not walking. A resting agent is one the
// crowd would otherwise mark walking: it stands on the mesh.
void NavRouteFollower::wake(dtCrowdAgent& agent) {
  // An agent off the mesh is marked invalid as well, but it has no first polygon and stays as it
  // is.
  if (agent.state == DT_CROWDAGENT_STATE_INVALID && agent.corridor.getFirstPoly()) {
    agent.state = DT_CROWDAGENT_STATE_WALKING;
  }
}

bool NavRouteFollower::touching(const dtCrowdAgent& agent, const dtCrowdAgent& other) const {
  // Two radii of 0.3 give a reach of 0.75 against 0.6 at contact. Squared distances are compared
  // to avoid a square root, and height is ignored.
  const float reach = kTouchReach * (agent.params.radius + other.params.radius);
  const float dx = agent.npos[0] - other.npos[0];
  const float dz = agent.npos[2] - other.npos[2];
  return dx * dx + dz * dz < reach * reach;
}

void NavRouteFollower::rest(int idx) {
  dtCrowdAgent* agent = crowd_.getEditableAgent(idx);
  // Only an agent that is walking but has no target may rest, so one that follows a route is never
  // left out of the update.
  if (agent->state != DT_CROWDAGENT_STATE_WALKING || agent->targetState != DT_CROWDAGENT_TARGET_NONE) return;
  for (int j = 0; j < agent->nneis; ++j) {
    if (touching(*agent, *crowd_.getAgent(agent->neis[j].idx))) return;
  }
  agent->state = DT_CROWDAGENT_STATE_INVALID;
}

void NavRouteFollower::wakeTouched(int idx) {
  const dtCrowdAgent* agent = crowd_.getAgent(idx);
  // Only walkers with a target wake others; a standing agent leaves its resting neighbours alone.
  if (agent->state != DT_CROWDAGENT_STATE_WALKING || agent->targetState == DT_CROWDAGENT_TARGET_NONE) return;
  for (int j = 0; j < agent->nneis; ++j) {
    dtCrowdAgent* other = crowd_.getEditableAgent(agent->neis[j].idx);
    if (other->state == DT_CROWDAGENT_STATE_INVALID && touching(*agent, *other)) wake(*other);
  }
}

// follow and topUp switch avoidance back on whenever they set a corridor, so turning it off has to
// come after them.
void NavRouteFollower::setAvoidance(int idx, bool on) {
  dtCrowdAgent* agent = crowd_.getEditableAgent(idx);
  if (on) {
    agent->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  } else {
    agent->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
  }
}

void NavRouteFollower::setCorridor(dtCrowdAgent& agent, const dtPolyRef* polys, int count, const float* target) {
  agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  agent.corridor.setCorridor(target, polys, count);
  // The cached wall segments are dropped so that the crowd gathers them afresh for the new
  // corridor.
  agent.boundary.reset();
  agent.targetRef = polys[count - 1];
  dtVcopy(agent.targetPos, target);
  // Clearing the queue reference and the replan flag and marking the target valid makes the crowd
  // treat the corridor as a finished plan and simply walk it.
  agent.targetPathqRef = DT_PATHQ_INVALID;
  agent.targetReplan = false;
  agent.targetReplanTime = 0;
  agent.targetState = DT_CROWDAGENT_TARGET_VALID;
  agent.partial = false;
}

bool NavRouteFollower::windowTarget(const NavRoute& route, dtPolyRef last, bool final, float* target) const {
  const float end[3] = {route.end.x, route.end.y, route.end.z};
  // The last window aims at the route's exact end. An earlier one aims at the point of its last
  // polygon nearest that end, and fails if Detour cannot give one.
  if (final) {
    dtVcopy(target, end);
    return true;
  }
  return dtStatusSucceed(query_->closestPointOnPoly(last, end, target, nullptr));
}

}  // namespace bc::platform
