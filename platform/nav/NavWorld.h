#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/NavAgentState.h"
#include "platform/nav/NavAgentType.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavLayout.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavPlanClient.h"
#include "platform/nav/NavVec3.h"

class dtCrowd;
class dtNavMeshQuery;

namespace bc::platform {

class NavPlanner;
class NavRouteFollower;

// The navigation service of one scene: the mesh built from the scene's layout
// and every agent walking or driving on it, all in one crowd.
//
// Semantics the agent component relies on:
// - setDestination() plans a full route in the background; pathPending() is
//   true until it is ready, and an agent already under way keeps going
//   meanwhile. Setting the same destination again changes nothing while the
//   agent is on its way or has arrived.
// - A destination off the mesh means the nearest point of the mesh the agent
//   may use (within NavBuildSettings::destinationExtents).
// - An agent stops once the end of its route is within its arrival distance and
//   reports arrived(). If the destination cannot be reached, the agent walks to
//   the reachable point nearest to it, stops there and reports both arrived()
//   and unreachable(). If there is no mesh near the destination, or the agent
//   stands nowhere on the mesh, it holds still and reports only unreachable().
// - An agent that may not move stops at once, keeps its destination and route,
//   and carries on when allowed again.
// - A disabled agent leaves the crowd where it stands and keeps its destination;
//   its position may be set meanwhile; on enabling it rejoins there and plans
//   again.
// - setPosition() is a teleport: the agent leaves the crowd and rejoins at the
//   new spot (on the nearest mesh point) and plans again.
// - An agent that makes no progress for NavBuildSettings::stuckSeconds plans
//   again and briefly pushes through without avoiding others; with automatic
//   re-planning on, it also plans again at its interval until it arrives.
// - Queries and commands on an unknown id do nothing and return neutral values.
// Everything is deterministic: the same calls give bit-identical positions.
class NavWorld : private NavPlanClient {
 public:
  using AgentType = NavAgentType;
  using AgentId = int;
  static constexpr AgentId kNoAgent = -1;

  explicit NavWorld(const NavLayout& layout, const NavBuildSettings& settings = {});
  ~NavWorld() override;
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  const NavBuildReport& buildReport() const { return mesh_.report(); }
  const NavBuildSettings& settings() const { return settings_; }
  // The mesh, for tools that query it directly.
  dtNavMesh* navMesh() const { return mesh_.get(); }
  // Gives a crowd the filters and avoidance set-ups this world uses, indexed by
  // navAgentTypeIndex().
  static void configureCrowd(dtCrowd& crowd, const NavBuildSettings& settings);

  // kNoAgent when the crowd is full. An agent placed off the mesh exists but
  // stands still.
  AgentId addAgent(AgentType type, NavVec3 position);
  void removeAgent(AgentId id);
  bool contains(AgentId id) const;
  int agentCount() const { return agentCount_; }

  void setDestination(AgentId id, NavVec3 destination);
  void clearDestination(AgentId id);
  std::optional<NavVec3> destination(AgentId id) const;
  void setSpeed(AgentId id, float speed);
  float speed(AgentId id) const;
  void setArrivalDistance(AgentId id, float distance);
  float arrivalDistance(AgentId id) const;
  void setMayMove(AgentId id, bool mayMove);
  bool mayMove(AgentId id) const;
  void setEnabled(AgentId id, bool enabled);
  bool enabled(AgentId id) const;
  void setPosition(AgentId id, NavVec3 position);
  void setAutoReplan(AgentId id, bool on, float interval);
  // Plans again towards the current destination ahead of every other request.
  void planNow(AgentId id);

  bool pathPending(AgentId id) const;
  bool arrived(AgentId id) const;
  bool unreachable(AgentId id) const;
  NavVec3 position(AgentId id) const;
  NavVec3 velocity(AgentId id) const;
  // Both at once, for the engine's every-frame sync.
  void motion(AgentId id, NavVec3& position, NavVec3& velocity) const;
  // Along the route; 0 without a destination, infinity while no route is known.
  float remainingDistance(AgentId id) const;

  // The nearest mesh point an agent of `type` may stand on, within the
  // destination search extents.
  std::optional<NavVec3> nearestPoint(AgentType type, NavVec3 near) const;

  // One frame: budgeted planning, route hand-over, crowd update, arrival,
  // stuck detection and automatic re-planning.
  void step(float dt);

 private:
  struct CrowdFree {
    void operator()(dtCrowd* crowd) const;
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* query) const;
  };

  bool describePlan(int slot, NavPlanRequest& request) override;
  void planFinished(int slot, const NavPlanResult& result) override;

  NavAgentState* find(AgentId id);
  const NavAgentState* find(AgentId id) const;
  int crowdLimit() const;
  float maxAgentRadius() const;
  // Doubles the crowd's capacity up to the limit; false when it is there.
  bool growCrowd();
  enum class Join { Joined, OffMesh, Full };
  Join joinCrowd(NavAgentState& agent);
  void leaveCrowd(NavAgentState& agent);
  void requestPlan(const NavAgentState& agent, bool urgent, bool restart);
  void startFollowing(NavAgentState& agent);
  void stopFollowing(NavAgentState& agent);
  void arrive(NavAgentState& agent);
  void watch(NavAgentState& agent, float dt);
  void watchProgress(NavAgentState& agent, float dt);
  int slotOf(const NavAgentState& agent) const;

  NavBuildSettings settings_;
  NavMesh mesh_;
  std::unique_ptr<dtCrowd, CrowdFree> crowd_;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
  std::unique_ptr<NavRouteFollower> follower_;
  std::unique_ptr<NavPlanner> planner_;
  std::vector<NavAgentState> agents_;  // by slot; iteration order is slot order
  std::vector<int> freeSlots_;
  // Slot of each id, -1 once removed. Ids are handed out in turn and an agent
  // component keeps its id for life, so this grows with the agents ever made,
  // a few hundred on a farm.
  std::vector<int> slotById_;
  int agentCount_ = 0;
  AgentId nextId_ = 1;
};

}  // namespace bc::platform
