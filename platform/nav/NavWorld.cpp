/*
 * Runs a scene's agents on one Detour crowd. Commands change an agent's state record and queue a
 * plan under its slot; during step() the planner asks describePlan() for start and goal and
 * reports to planFinished(), which hands the route to the follower. The crowd then moves everyone,
 * and watch() checks for arrival and lack of progress. Three numbers name an agent: its id only
 * counts up, its slot in agents_ is reused, and its crowdIndex is negative while it is outside the
 * crowd.
 */
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/NavAreaRules.h"
#include "platform/nav/NavCrowdGrowth.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavPlanner.h"
#include "platform/nav/NavRouteFollower.h"

namespace bc::platform {

namespace {

constexpr int kQueryNodes = 2048;
constexpr int kMaxCrowd = 16000;  // the crowd's neighbour grid indexes agents with 16 bits
// Floor for setAutoReplan(): with an interval of zero, watch() would request a plan on each step.
constexpr float kMinReplanInterval = 0.05f;

bool finite(NavVec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

NavVec3 toVec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

// Detour objects come from its own allocator, so they must go back through its free functions and
// not through delete.
void NavWorld::CrowdFree::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
void NavWorld::QueryFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// Member order matters: settings_ must exist before the mesh is built from it, and the crowd,
// query and planner all point into mesh_, which is declared before them and so destroyed after
// them.
NavWorld::NavWorld(const NavLayout& layout, const NavBuildSettings& settings)
    : settings_(settings),
      mesh_(NavMeshBuilder::build(layout, settings_)),
      crowd_(dtAllocCrowd()),
      query_(dtAllocNavMeshQuery()) {
  crowd_->init(std::clamp(settings_.firstCrowdAgents, 1, crowdLimit()), maxAgentRadius(), mesh_.get());
  configureCrowd(*crowd_, settings_);
  query_->init(mesh_.get(), kQueryNodes);
  follower_ = std::make_unique<NavRouteFollower>(*crowd_, settings_.corridorPolygons);
  planner_ = std::make_unique<NavPlanner>(mesh_.get(), settings_);
}

NavWorld::~NavWorld() = default;

// Keeps the limit within 1 to kMaxCrowd: a maxAgents of 0 gives 1, and 50000 gives 16000.
int NavWorld::crowdLimit() const { return std::clamp(settings_.maxAgents, 1, kMaxCrowd); }

float NavWorld::maxAgentRadius() const { return std::max(settings_.person.radius, settings_.car.radius); }

// Called by joinCrowd() when the crowd has no room. With a limit of 300, a capacity of 128 goes to
// 256, then to 300, and then growth fails. The crowdIndex values in agents_ are not rewritten
// here, so each agent must keep its index in the bigger crowd.
bool NavWorld::growCrowd() {
  // getAgentCount() is the number of places allocated, not the number of agents in them.
  const int capacity = crowd_->getAgentCount();
  if (capacity >= crowdLimit()) return false;
  dtCrowd* bigger =
      NavCrowdGrowth::grow(*crowd_, std::min(capacity * 2, crowdLimit()), maxAgentRadius(), mesh_.get(), settings_);
  if (!bigger) return false;
  crowd_.reset(bigger);
  // The old follower was built on the crowd that reset() has just freed, so it must be replaced
  // before anyone uses it.
  follower_ = std::make_unique<NavRouteFollower>(*crowd_, settings_.corridorPolygons);
  return true;
}

void NavWorld::configureCrowd(dtCrowd& crowd, const NavBuildSettings& settings) {
  for (NavAgentType type : {NavAgentType::Person, NavAgentType::Car}) {
    // One index picks both the filter and the avoidance set, and joinCrowd() passes the same index
    // into the agent's crowd parameters, so the three must stay in step.
    const int index = navAgentTypeIndex(type);
    NavAreaRules::configureFilter(*crowd.getEditableFilter(index), type);
    const dtObstacleAvoidanceParams avoidance = NavAgentProfile::avoidanceParams(settings.profile(type).avoidance);
    crowd.setObstacleAvoidanceParams(index, &avoidance);
  }
}

// ---- agents -----------------------------------------------------------------

NavWorld::AgentId NavWorld::addAgent(AgentType type, NavVec3 position) {
  // NaN or infinity is refused here, before it can reach the mesh search or the stored position.
  if (!finite(position)) return kNoAgent;
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(agents_.size());
    // This may move the whole vector, so no pointer or reference to an agent may be held across
    // addAgent().
    agents_.emplace_back();
  }
  NavAgentState& agent = agents_[slot];
  agent = NavAgentState{};
  agent.id = nextId_;
  agent.used = true;
  agent.type = type;
  agent.position = position;
  agent.speed = settings_.profile(type).maxSpeed;
  // Only a full crowd undoes the creation, and then no id is used up. An agent off the mesh is
  // kept, outside the crowd.
  if (joinCrowd(agent) == Join::Full) {
    agent = NavAgentState{};
    freeSlots_.push_back(slot);
    return kNoAgent;
  }
  // Indexed by id, so id 5 needs a size of 6. Entry 0 stays -1, because ids start at 1.
  if (slotById_.size() <= static_cast<std::size_t>(agent.id)) slotById_.resize(agent.id + 1, -1);
  slotById_[agent.id] = slot;
  ++agentCount_;
  return nextId_++;
}

void NavWorld::removeAgent(AgentId id) {
  NavAgentState* agent = find(id);
  if (!agent) return;
  const int slot = slotOf(*agent);
  // Plans are keyed by slot, so this one must be cancelled before the slot is freed, or its result
  // could reach the next agent there. Leaving the crowd also comes before the reset, which wipes
  // crowdIndex.
  planner_->cancel(slot);
  leaveCrowd(*agent);
  *agent = NavAgentState{};
  freeSlots_.push_back(slot);
  slotById_[id] = -1;
  --agentCount_;
}

bool NavWorld::contains(AgentId id) const { return find(id) != nullptr; }

// Puts the agent on the nearest polygon its type may use and adds it to the crowd, growing the
// crowd once if there is no room. On OffMesh or Full the agent's state is left as it was.
NavWorld::Join NavWorld::joinCrowd(NavAgentState& agent) {
  const int type = navAgentTypeIndex(agent.type);
  const float at[3] = {agent.position.x, agent.position.y, agent.position.z};
  const float extents[3] = {settings_.placementExtents.x, settings_.placementExtents.y, settings_.placementExtents.z};
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(at, extents, crowd_->getFilter(type), &ref, nearest);
  if (!ref) return Join::OffMesh;
  // Takes the agent's own speed, not the profile's, so a setSpeed() made outside the crowd takes
  // effect on joining.
  const dtCrowdAgentParams params = settings_.profile(agent.type).crowdParams(type, agent.speed);
  int index = crowd_->addAgent(nearest, &params);
  if (index < 0 && growCrowd()) index = crowd_->addAgent(nearest, &params);
  if (index < 0) return Join::Full;
  agent.crowdIndex = index;
  // Standing until it has a route: no avoidance to sample (see halt).
  follower_->setAvoidance(index, false);
  agent.position = toVec(nearest);
  agent.following = false;
  agent.resetProgress(agent.position);
  return Join::Joined;
}

void NavWorld::leaveCrowd(NavAgentState& agent) {
  if (agent.crowdIndex < 0) return;
  // Saved before removal, because motion() reads agent.position once crowdIndex is negative.
  agent.position = toVec(crowd_->getAgent(agent.crowdIndex)->npos);
  follower_->halt(agent.crowdIndex);
  crowd_->removeAgent(agent.crowdIndex);
  agent.crowdIndex = -1;
  agent.following = false;
  agent.route.clear();
}

// ---- commands ---------------------------------------------------------------

void NavWorld::setDestination(AgentId id, NavVec3 destination) {
  NavAgentState* agent = find(id);
  if (!agent || !finite(destination)) return;
  const bool same = agent->hasDestination && agent->destination == destination;
  // An agent whose plan failed is in none of these states, so giving it the same destination again
  // makes a new attempt.
  if (same && (agent->arrived || agent->following || planner_->pending(slotOf(*agent)))) return;
  agent->hasDestination = true;
  agent->destination = destination;
  agent->arrived = false;
  agent->unreachable = false;
  agent->replanTimer = 0;
  agent->resetProgress(position(id));
  // A disabled agent only stores the destination; setEnabled() requests the plan when it rejoins.
  if (agent->enabled) requestPlan(*agent, false, true);
}

void NavWorld::clearDestination(AgentId id) {
  NavAgentState* agent = find(id);
  if (!agent) return;
  // planFinished() does not check hasDestination, so a plan left running could set the agent
  // walking again.
  planner_->cancel(slotOf(*agent));
  stopFollowing(*agent);
  agent->route.clear();
  agent->hasDestination = false;
  agent->arrived = false;
  agent->unreachable = false;
}

std::optional<NavVec3> NavWorld::destination(AgentId id) const {
  const NavAgentState* agent = find(id);
  if (!agent || !agent->hasDestination) return std::nullopt;
  return agent->destination;
}

void NavWorld::setSpeed(AgentId id, float speed) {
  NavAgentState* agent = find(id);
  if (!agent) return;
  // Negative, NaN and infinite speeds all become 0.
  agent->speed = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
  if (agent->crowdIndex >= 0) {
    // The crowd replaces the whole parameter set, so the current one is copied and only the speed
    // changed.
    dtCrowdAgentParams params = crowd_->getAgent(agent->crowdIndex)->params;
    params.maxSpeed = agent->speed;
    crowd_->updateAgentParameters(agent->crowdIndex, &params);
  }
}

float NavWorld::speed(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent ? agent->speed : 0.0f;
}

void NavWorld::setArrivalDistance(AgentId id, float distance) {
  NavAgentState* agent = find(id);
  if (agent) agent->arrivalDistance = std::isfinite(distance) ? std::max(0.0f, distance) : 0.0f;
}

float NavWorld::arrivalDistance(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent ? agent->arrivalDistance : 0.0f;
}

void NavWorld::setMayMove(AgentId id, bool mayMove) {
  NavAgentState* agent = find(id);
  if (!agent || agent->mayMove == mayMove) return;
  agent->mayMove = mayMove;
  agent->resetProgress(position(id));
  if (agent->crowdIndex < 0) return;
  if (!mayMove) {
    stopFollowing(*agent);
    return;
  }
  // A route that was kept is followed again without planning; a new plan is needed only if there
  // is none.
  if (agent->route.active && !agent->arrived) {
    startFollowing(*agent);
  } else if (agent->hasDestination && !agent->arrived && !agent->unreachable) {
    requestPlan(*agent, false, false);
  }
}

bool NavWorld::mayMove(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent && agent->mayMove;
}

void NavWorld::setEnabled(AgentId id, bool enabled) {
  NavAgentState* agent = find(id);
  if (!agent || agent->enabled == enabled) return;
  agent->enabled = enabled;
  if (!enabled) {
    planner_->cancel(slotOf(*agent));
    leaveCrowd(*agent);
    return;
  }
  // An agent that had arrived stays arrived and is not planned for, unlike in setPosition(), which
  // clears the flag because the agent has been moved.
  if (joinCrowd(*agent) == Join::Joined && agent->hasDestination && !agent->arrived) {
    requestPlan(*agent, false, true);
  }
}

bool NavWorld::enabled(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent && agent->enabled;
}

void NavWorld::setPosition(AgentId id, NavVec3 position) {
  NavAgentState* agent = find(id);
  if (!agent || !finite(position)) return;
  if (!agent->enabled) {
    // Stored as given; joinCrowd() moves it onto the mesh when the agent is enabled.
    agent->position = position;
    return;
  }
  leaveCrowd(*agent);
  // Must follow leaveCrowd(), which overwrites agent.position with the spot being left.
  agent->position = position;
  if (joinCrowd(*agent) == Join::Joined && agent->hasDestination) {
    agent->arrived = false;
    agent->unreachable = false;
    requestPlan(*agent, false, true);
  }
}

void NavWorld::setAutoReplan(AgentId id, bool on, float interval) {
  NavAgentState* agent = find(id);
  if (!agent) return;
  agent->autoReplan = on;
  agent->replanInterval = std::isfinite(interval) ? std::max(kMinReplanInterval, interval) : kMinReplanInterval;
  agent->replanTimer = 0;
}

void NavWorld::planNow(AgentId id) {
  NavAgentState* agent = find(id);
  if (agent && agent->hasDestination && agent->enabled) requestPlan(*agent, true, false);
}

// ---- queries ----------------------------------------------------------------

bool NavWorld::pathPending(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent && planner_->pending(slotOf(*agent));
}

bool NavWorld::arrived(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent && agent->arrived;
}

bool NavWorld::unreachable(AgentId id) const {
  const NavAgentState* agent = find(id);
  return agent && agent->unreachable;
}

NavVec3 NavWorld::position(AgentId id) const {
  NavVec3 p, v;
  motion(id, p, v);
  return p;
}

NavVec3 NavWorld::velocity(AgentId id) const {
  NavVec3 p, v;
  motion(id, p, v);
  return v;
}

void NavWorld::motion(AgentId id, NavVec3& position, NavVec3& velocity) const {
  const NavAgentState* agent = find(id);
  // Cleared first, so an unknown id yields zeros and an agent outside the crowd has no velocity.
  position = velocity = NavVec3{};
  if (!agent) return;
  if (agent->crowdIndex < 0) {
    position = agent->position;
    return;
  }
  const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent->crowdIndex);
  position = toVec(crowdAgent->npos);
  velocity = toVec(crowdAgent->vel);
}

float NavWorld::remainingDistance(AgentId id) const {
  const NavAgentState* agent = find(id);
  if (!agent || !agent->hasDestination) return 0.0f;
  // arrive() has already cleared the route, so this measures the straight line to route.end
  // instead of asking the follower.
  if (agent->arrived) {
    const NavVec3 p = position(id);
    const NavVec3 e = agent->route.end;
    return std::sqrt((p.x - e.x) * (p.x - e.x) + (p.y - e.y) * (p.y - e.y) + (p.z - e.z) * (p.z - e.z));
  }
  if (!agent->route.active || agent->crowdIndex < 0) return std::numeric_limits<float>::infinity();
  return follower_->remaining(agent->crowdIndex, agent->route);
}

std::optional<NavVec3> NavWorld::nearestPoint(AgentType type, NavVec3 near) const {
  if (!finite(near)) return std::nullopt;
  const float at[3] = {near.x, near.y, near.z};
  // Distances to either side of the point: an x of 2 searches from 2 below to 2 above it.
  const float extents[3] = {settings_.destinationExtents.x, settings_.destinationExtents.y,
                            settings_.destinationExtents.z};
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(at, extents, crowd_->getFilter(navAgentTypeIndex(type)), &ref, nearest);
  if (!ref) return std::nullopt;
  return toVec(nearest);
}

// ---- frame ------------------------------------------------------------------

void NavWorld::step(float dt) {
  // Written as !(dt > 0) so that NaN is refused too. A zero step does nothing at all, so waiting
  // plans are not served either.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // Comes before the crowd update, so a route finished now is already walked in this frame.
  planner_->serve(*this);
  for (NavAgentState& agent : agents_) {
    if (agent.used && agent.following && !follower_->topUp(agent.crowdIndex, agent.route) &&
        !planner_->pending(slotOf(agent))) {
      requestPlan(agent, true, false);  // the crowd went its own way: keep walking, re-plan soon
    }
  }
  crowd_->update(dt, nullptr);
  for (NavAgentState& agent : agents_) {
    if (agent.used && agent.crowdIndex >= 0 && agent.mayMove) watch(agent, dt);
  }
  // Resting after watching: an agent that has just arrived comes to rest now.
  for (const NavAgentState& agent : agents_) {
    if (agent.used && agent.crowdIndex >= 0) follower_->rest(agent.crowdIndex);
  }
  for (const NavAgentState& agent : agents_) {
    // A separate pass: by now rest() has run for every agent in the crowd, whatever its slot.
    if (agent.used && agent.crowdIndex >= 0) follower_->wakeTouched(agent.crowdIndex);
  }
}

// Checks one crowd agent after the move: arrival first, then progress, avoidance and timed
// re-planning. Agents that may not move are skipped by step(), so their clocks stand still.
void NavWorld::watch(NavAgentState& agent, float dt) {
  bool closing = false;
  // The end is tested only when route.polys is used up; while polygons remain there, the crowd has
  // not been given the last stretch.
  if (agent.following && agent.route.polys.empty()) {
    const float d = follower_->distanceToEnd(agent.crowdIndex);
    // The larger distance counts, so an arrivalDistance of 0 still lets the agent arrive within
    // minArrivalDistance. A negative d never counts as arrival.
    if (d >= 0 && d <= std::max(agent.arrivalDistance, settings_.minArrivalDistance)) {
      arrive(agent);
      return;
    }
    // Near the end the agent stops avoiding others: with radius 0.5 and arrival distance 0.3, that
    // is from 1.3 inwards.
    closing = d >= 0 && d < 2.0f * settings_.profile(agent.type).radius + agent.arrivalDistance;
  }
  // While a plan is pending the progress clock waits, so a slow plan does not make the agent count
  // as stuck.
  if (agent.following && !planner_->pending(slotOf(agent))) watchProgress(agent, dt);
  if (agent.nudge > 0) agent.nudge -= dt;
  // A walker with nobody in reach samples no avoidance: it would only steer
  // it off walls the mesh margin already keeps it from, at the cost of a full
  // velocity search. It avoids again from the frame after someone comes near.
  if (agent.following) {
    follower_->setAvoidance(agent.crowdIndex,
                            !closing && agent.nudge <= 0 && follower_->neighbours(agent.crowdIndex) > 0);
  }
  // Neither following nor unreachable is tested, so an agent whose destination could not be
  // reached keeps trying at its interval.
  if (agent.autoReplan && agent.hasDestination && !agent.arrived) {
    agent.replanTimer += dt;
    if (agent.replanTimer >= agent.replanInterval) {
      agent.replanTimer = 0;
      requestPlan(agent, false, false);
    }
  }
}

// An agent that got hardly anywhere for a while re-plans, and for a moment
// stops avoiding others so that it can push out of a jam.
void NavWorld::watchProgress(NavAgentState& agent, float dt) {
  agent.progressClock += dt;
  if (agent.progressClock < settings_.stuckSeconds) return;
  const NavVec3 here = toVec(crowd_->getAgent(agent.crowdIndex)->npos);
  // Straight-line movement on the ground plane since the last mark: height is ignored, and walking
  // in a circle counts as little progress.
  const float moved = std::hypot(here.x - agent.progressMark.x, here.z - agent.progressMark.z);
  // With a stuckProgress of 0.3, a share of 0.2, speed 1.5 and 2 seconds on the clock, the larger
  // value is 0.2 * 1.5 * 2 = 0.6, so an agent that moved 0.5 is stuck.
  const float expected = std::max(settings_.stuckProgress,
                                  settings_.stuckSpeedShare * agent.speed * agent.progressClock);
  if (moved < expected) {
    requestPlan(agent, false, false);
    agent.nudge = settings_.nudgeSeconds;
  }
  agent.resetProgress(here);
}

// Leaves unreachable untouched, so an agent at the end of a partial route reports both flags.
void NavWorld::arrive(NavAgentState& agent) {
  stopFollowing(agent);
  agent.route.clear();
  agent.arrived = true;
  agent.nudge = 0;
}

// ---- planning ---------------------------------------------------------------

void NavWorld::requestPlan(const NavAgentState& agent, bool urgent, bool restart) {
  // Callers set restart when the destination or the starting place has changed, and urgent when
  // the agent's route no longer fits or planNow() asks.
  planner_->request(slotOf(agent), urgent, restart);
}

bool NavWorld::describePlan(int slot, NavPlanRequest& request) {
  NavAgentState& agent = agents_[slot];
  if (!agent.used || !agent.enabled || !agent.hasDestination) return false;
  const dtCrowdAgent* crowdAgent = agent.crowdIndex >= 0 ? crowd_->getAgent(agent.crowdIndex) : nullptr;
  // A corridor without a first polygon means the agent has no place on the mesh.
  if (!crowdAgent || !crowdAgent->corridor.getFirstPoly()) {
    agent.unreachable = true;  // nowhere on the mesh to start from
    return false;
  }
  // The start is read when the plan is described, not when it was requested, since the agent may
  // have walked on in between.
  request.startRef = crowdAgent->corridor.getFirstPoly();
  dtVcopy(request.startPos, crowdAgent->npos);
  request.goal[0] = agent.destination.x;
  request.goal[1] = agent.destination.y;
  request.goal[2] = agent.destination.z;
  request.filter = crowd_->getFilter(navAgentTypeIndex(agent.type));
  return true;
}

void NavWorld::planFinished(int slot, const NavPlanResult& result) {
  NavAgentState& agent = agents_[slot];
  if (!agent.used) return;
  agent.arrived = false;
  if (!result.found) {
    // With no route at all, the agent also gives up the old one and stands still.
    stopFollowing(agent);
    agent.route.clear();
    agent.unreachable = true;
    return;
  }
  agent.route.polys.assign(result.path, result.path + result.count);
  agent.route.end = toVec(result.end);
  agent.route.active = true;
  // A route that ends short of the goal is still walked, with unreachable already set.
  agent.unreachable = !result.reached;
  // An agent that may not move keeps the route, and setMayMove() starts it later.
  if (agent.crowdIndex >= 0 && agent.mayMove) startFollowing(agent);
}

void NavWorld::startFollowing(NavAgentState& agent) {
  agent.following = follower_->follow(agent.crowdIndex, agent.route);
  // When the follower refuses the route, a fresh plan from the agent's present place is requested
  // at once.
  if (!agent.following) {
    requestPlan(agent, true, false);
    return;
  }
  agent.resetProgress(toVec(crowd_->getAgent(agent.crowdIndex)->npos));
}

void NavWorld::stopFollowing(NavAgentState& agent) {
  if (agent.crowdIndex < 0) return;
  if (agent.following) {
    // Takes the unwalked part back into agent.route, which is what lets setMayMove() resume
    // without a new plan.
    follower_->takeBack(agent.crowdIndex, agent.route);
  } else {
    follower_->halt(agent.crowdIndex);
  }
  agent.following = false;
}

// ---- lookup -----------------------------------------------------------------

NavAgentState* NavWorld::find(AgentId id) {
  // kNoAgent, 0, ids not yet handed out and removed ids all end up as -1, hence null.
  const int slot = id > 0 && static_cast<std::size_t>(id) < slotById_.size() ? slotById_[id] : -1;
  return slot < 0 ? nullptr : &agents_[slot];
}

const NavAgentState* NavWorld::find(AgentId id) const {
  const int slot = id > 0 && static_cast<std::size_t>(id) < slotById_.size() ? slotById_[id] : -1;
  return slot < 0 ? nullptr : &agents_[slot];
}

// Pointer arithmetic, so the argument must be the element inside agents_, never a copy.
int NavWorld::slotOf(const NavAgentState& agent) const { return static_cast<int>(&agent - agents_.data()); }

}  // namespace bc::platform
