/*
 * Checks what happens when an agent's orders change while it is waiting, walking or searching for
 * a route. A destination first becomes a pending request; stepping the world then plans it and
 * moves the agent, and these tests look at the state between single steps. Most of them use a
 * fixture whose world has default settings, while the slow-search test builds its own. Tests that
 * loop over several cases in one world remove their agents after each case, so that nothing left
 * over uses up the planning budget or gets in the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "NavTestLayout.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {
namespace {

using navtest::flatDistance;
using navtest::runUntil;

// The same step length as runUntil uses, so single steps and timed runs can be mixed freely.
constexpr float kDt = 1.0f / 60.0f;

// Horizontal speed only; the vertical part is left out, as in flatDistance.
float speedOf(NavVec3 v) { return std::hypot(v.x, v.z); }

class NavSwitchTest : public ::testing::Test {
 protected:
  NavWorld world{navtest::testGround()};

  // The destination is set but not yet planned when this returns. The 0.3 m arrival distance is
  // the basis of the 0.35 m end tolerances below.
  NavWorld::AgentId walker(NavVec3 from, NavVec3 to) {
    const NavWorld::AgentId id = world.addAgent(NavAgentType::Person, from);
    world.setArrivalDistance(id, 0.3f);
    world.setDestination(id, to);
    return id;
  }
  // The condition never holds, so the full time is simulated and the result is the time-out value,
  // which callers ignore.
  float runFor(float seconds) { return runUntil(world, seconds, [] { return false; }); }
  // A time-out comes back negative and so reads as false.
  bool arrives(NavWorld::AgentId id, float seconds) {
    return runUntil(world, seconds, [&] { return world.arrived(id); }) >= 0;
  }
};

struct HoldCase {
  std::string name;
  float stopAfter;  // seconds after the destination was set
};

// Holding an agent must stop it within one step without losing its goal, whether it was already
// walking or had not been planned for yet.
TEST_F(NavSwitchTest, MayMoveHoldsStillKeepsTheDestinationAndResumes) {
  const std::vector<HoldCase> cases = {{"under way", 1.0f}, {"before its route was planned", 0.0f}};
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NavVec3 goal{55, 0, 30};
    const NavWorld::AgentId id = walker({5, 0, 30}, goal);
    // With zero seconds no step runs at all, so the hold lands while the first request is still
    // waiting.
    if (c.stopAfter > 0) runFor(c.stopAfter);
    world.setMayMove(id, false);
    world.step(kDt);
    EXPECT_EQ(world.velocity(id), (NavVec3{0, 0, 0}));
    const NavVec3 held = world.position(id);
    runFor(2.0f);
    EXPECT_EQ(world.position(id), held);
    EXPECT_FALSE(world.arrived(id));
    // Being held must not look like waiting for a route, even in the case that was stopped before
    // planning.
    EXPECT_FALSE(world.pathPending(id));
    ASSERT_TRUE(world.destination(id));
    EXPECT_EQ(*world.destination(id), goal);

    world.setMayMove(id, true);
    // Two steps, a thirtieth of a second, are all the agent gets to be moving again.
    world.step(kDt);
    world.step(kDt);
    EXPECT_GT(speedOf(world.velocity(id)), 0.1f);
    ASSERT_TRUE(arrives(id, 30));
    EXPECT_LE(flatDistance(world.position(id), goal), 0.3f + 0.05f);
    world.removeAgent(id);
  }
}

struct MoveCase {
  std::string name;
  bool disableFirst;
};

// Both ways of moving an agent must make it plan afresh from the new place instead of following
// the old route.
TEST_F(NavSwitchTest, MovedAgentCarriesOnFromItsNewPlace) {
  const std::vector<MoveCase> cases = {{"disable, move, enable", true}, {"teleport while enabled", false}};
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NavVec3 goal{55, 0, 30};
    const NavVec3 elsewhere{30, 0, 10};
    const NavWorld::AgentId id = walker({5, 0, 30}, goal);
    runFor(1.0f);
    if (c.disableFirst) {
      world.setEnabled(id, false);
      const NavVec3 left = world.position(id);
      EXPECT_EQ(world.velocity(id), (NavVec3{0, 0, 0}));
      runFor(1.0f);
      EXPECT_EQ(world.position(id), left);
      // A disabled agent has no open request, so code waiting for routes to be ready would not
      // wait on it.
      EXPECT_FALSE(world.pathPending(id));
      world.setPosition(id, elsewhere);
      EXPECT_EQ(world.position(id), elsewhere);
      runFor(1.0f);
      // The agent still has its destination here, so a second without movement shows that
      // disabling really takes it out of the simulation.
      EXPECT_EQ(world.position(id), elsewhere);
      world.setEnabled(id, true);
    } else {
      world.setPosition(id, elsewhere);
    }
    EXPECT_LE(flatDistance(world.position(id), elsewhere), 0.01f);
    // The jump makes the old route useless, so a new request must be open before the next step.
    EXPECT_TRUE(world.pathPending(id));
    world.step(kDt);
    // One step at 3.5 m/s covers about 0.06 m. A larger shift would mean the agent was pulled back
    // towards its old route.
    EXPECT_LE(flatDistance(world.position(id), elsewhere), 0.2f);
    const float took = runUntil(world, 30, [&] { return world.arrived(id); });
    ASSERT_GE(took, 0.0f);
    // From (30, 10) the walk is about 32 m; from where it was, about 48 m.
    EXPECT_LT(took, 40.0f / 3.5f);
    EXPECT_LE(flatDistance(world.position(id), goal), 0.35f);
    world.removeAgent(id);
  }
}

TEST_F(NavSwitchTest, NewDestinationReplacesTheOldOne) {
  const NavVec3 first{55, 0, 5};
  const NavVec3 second{5, 0, 55};
  const NavWorld::AgentId id = walker({5, 0, 5}, first);
  runFor(2.0f);
  const NavVec3 turnedAt = world.position(id);
  world.setDestination(id, second);
  EXPECT_TRUE(world.pathPending(id));
  EXPECT_FALSE(world.arrived(id));
  // The first goal lies due east and the second north-west of the turning point, so any further
  // gain in x is distance walked on the old order.
  float furthestEast = turnedAt.x;
  const float took =
      runUntil(world, 40, [&] { return world.arrived(id); },
               [&] { furthestEast = std::max(furthestEast, world.position(id).x); });
  ASSERT_GE(took, 0.0f);
  EXPECT_LE(flatDistance(world.position(id), second), 0.35f);
  // It turns within a few frames rather than finishing the first walk.
  EXPECT_LT(furthestEast, turnedAt.x + 1.0f);

  // Two destinations in one frame: the later one counts.
  world.setDestination(id, first);
  world.setDestination(id, {30, 0, 30});
  ASSERT_TRUE(arrives(id, 30));
  EXPECT_LE(flatDistance(world.position(id), {30, 0, 30}), 0.35f);
}

// Uses a world of its own because the search budget has to be set when the world is built.
TEST(NavSlowSearchTest, SearchSpanningFramesJoinsTheAgentWhereItIsByThen) {
  NavBuildSettings settings;
  settings.searchIterationsPerStep = 1;  // every search now takes many frames
  NavWorld world(navtest::testGround(), settings);
  const NavWorld::AgentId id = world.addAgent(NavAgentType::Person, {73, 0, 55});
  world.setDestination(id, {73, 0, 2});
  // The first route must be ready and walked for a second, so that the agent is in motion when the
  // second search begins.
  ASSERT_GE(runUntil(world, 5, [&] { return !world.pathPending(id); }), 0.0f);
  runUntil(world, 1, [] { return false; });

  // The new route starts where the agent was when its search began; the agent
  // keeps walking south meanwhile, although the only way on is the gap north.
  const NavVec3 goal{127, 0, 30};
  const NavVec3 searchFrom = world.position(id);
  world.setDestination(id, goal);
  NavVec3 last = searchFrom;
  float longestStep = 0;
  float southmost = searchFrom.z;
  // Runs after every step and records the longest single move and the lowest z, which later show a
  // jump or a missing turn.
  const auto watch = [&] {
    const NavVec3 p = world.position(id);
    longestStep = std::max(longestStep, flatDistance(p, last));
    southmost = std::min(southmost, p.z);
    last = p;
  };
  const float searching = runUntil(world, 10, [&] { return !world.pathPending(id); }, watch);
  // These two make sure the situation really arose: the search lasted more than six frames, and
  // the agent moved over 2 m meanwhile.
  ASSERT_GT(searching, 0.1f);
  ASSERT_GT(flatDistance(world.position(id), searchFrom), 2.0f);
  // One search was enough: no time lost on searching again from the new spot.
  NavWorld still(navtest::testGround(), settings);
  // A control agent with no earlier route, placed where the search began, measures what a single
  // search for this goal costs.
  const NavWorld::AgentId standing = still.addAgent(NavAgentType::Person, searchFrom);
  still.setDestination(standing, goal);
  const float oneSearch = runUntil(still, 10, [&] { return !still.pathPending(standing); });
  // Two frames of leeway; a repeated search would take far longer than that.
  EXPECT_LE(searching, oneSearch + 2 * kDt);

  runUntil(world, 1.5f, [] { return false; }, watch);
  EXPECT_GT(world.position(id).z, southmost + 1.0f) << "did not turn back once the route was ready";
  const float took = runUntil(world, 120, [&] { return world.arrived(id); }, watch);
  ASSERT_GE(took, 0.0f);
  // No arrival distance was set for this agent, so the world's default applies rather than the
  // fixture's 0.3 m.
  EXPECT_LE(flatDistance(world.position(id), goal), 0.15f);
  // The limit is one and a half times a normal step, about 0.09 m, so snapping onto the start of
  // the new route would show.
  EXPECT_LE(longestStep, 3.5f * kDt * 1.5f) << "jumped";
}

TEST_F(NavSwitchTest, RepeatingTheSameDestinationEveryFrameDoesNotHoldTheAgentUp) {
  const NavVec3 goal{55, 0, 30};
  const NavWorld::AgentId id = walker({5, 0, 30}, goal);
  // runUntil calls the repeat after each step and before the arrival check, so arrival must also
  // survive being given the same goal again.
  const float took = runUntil(world, 30, [&] { return world.arrived(id); }, [&] { world.setDestination(id, goal); });
  ASSERT_GE(took, 0.0f);
  // 50 m at 3.5 m/s is 14.3 s, which leaves one second for starting and stopping.
  EXPECT_LT(took, 50.0f / 3.5f + 1.0f);
  world.step(kDt);
  EXPECT_TRUE(world.arrived(id));
  EXPECT_FALSE(world.pathPending(id));
}

// Opens 300 requests before the first step, then counts after every step how many are left.
TEST_F(NavSwitchTest, BurstOfRequestsIsServedOverSeveralFramesWithinTheBudget) {
  const int budget = world.settings().plansPerStep;
  std::vector<NavWorld::AgentId> ids;
  for (int i = 0; i < 300; ++i) {
    // Twenty agents to a row, 2.8 m apart, each sent to its mirror point across the field: the one
    // at (2, 2) goes to (58, 58).
    const float x = 2.0f + static_cast<float>(i % 20) * 2.8f;
    const float z = 2.0f + static_cast<float>(i / 20) * 2.8f;
    ids.push_back(world.addAgent(NavAgentType::Person, {x, 0, z}));
    world.setDestination(ids.back(), {58.0f - x + 2.0f, 0, 58.0f - z + 2.0f});
  }
  const auto pendingCount = [&] {
    int n = 0;
    for (NavWorld::AgentId id : ids) n += world.pathPending(id) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(pendingCount(), 300);
  int steps = 0;
  int before = 300;
  // The step limit ends the loop if the queue ever stops shrinking.
  while (before > 0 && steps < 100) {
    world.step(kDt);
    ++steps;
    const int now = pendingCount();
    EXPECT_GE(now, before - budget) << "served more than the budget in step " << steps;
    // Together with the line above this brackets each step: at least one request served, at most
    // the budget.
    EXPECT_LT(now, before) << "served nothing in step " << steps;
    before = now;
  }
  EXPECT_EQ(before, 0);
  // Rounds up, since the last step may be only partly filled: a budget of 8 would need 307 / 8 =
  // 38 steps. Any step that left budget unused earlier would push the count higher.
  EXPECT_EQ(steps, (300 + budget - 1) / budget);
  // Requests are served in order: the first agent moves before the last is planned.
  EXPECT_TRUE(world.arrived(ids.front()) || speedOf(world.velocity(ids.front())) > 0.1f);
}

// The second pass, without the call, shows that the last agent is not served in the first step
// anyway.
TEST_F(NavSwitchTest, PlanNowJumpsTheQueue) {
  for (const bool urgent : {true, false}) {
    SCOPED_TRACE(urgent ? "with plan-now" : "without plan-now");
    std::vector<NavWorld::AgentId> ids;
    for (int i = 0; i < 100; ++i) {
      ids.push_back(walker({2.0f + static_cast<float>(i % 20) * 2.8f, 0, 2.0f + static_cast<float>(i / 20) * 2.8f},
                           {30, 0, 58}));
    }
    if (urgent) world.planNow(ids.back());
    world.step(kDt);
    EXPECT_EQ(world.pathPending(ids.back()), !urgent);
    // The middle of the queue must still wait, so planning one agent now does not flush the
    // others.
    EXPECT_TRUE(world.pathPending(ids[50]));
    // The front of the queue is served in the same step, so the urgent request does not crowd out
    // the regular ones.
    EXPECT_FALSE(world.pathPending(ids.front()));
    for (NavWorld::AgentId id : ids) world.removeAgent(id);
  }
}

// The replan counts are bounds over a 4.5 s run; the earliest time is ignored where no replan is
// expected.
struct ReplanCase {
  std::string name;
  bool autoReplan;
  float interval;
  float speed;
  int minReplans;
  int maxReplans;
  float firstAfterAtLeast;  // seconds
};

// An agent with speed 0 stands in for a stuck one. It must replan once after about 3 s even with
// automatic replanning off, while a freely walking one must not.
TEST_F(NavSwitchTest, ReplansAtItsIntervalAndWhenStuck) {
  const std::vector<ReplanCase> cases = {
      {"automatic every second", true, 1.0f, 3.5f, 4, 5, 0.95f},
      {"automatic off, walking freely", false, 0.0f, 3.5f, 0, 0, 0.0f},
      {"automatic off, making no progress", false, 0.0f, 0.0f, 1, 1, 2.95f},
  };
  for (const ReplanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NavWorld::AgentId id = walker({5, 0, 30}, {55, 0, 30});
    world.setSpeed(id, c.speed);
    world.setAutoReplan(id, c.autoReplan, c.interval);
    // Uses up the initial plan, so that it is not counted as a replan.
    world.step(kDt);
    ASSERT_FALSE(world.pathPending(id));
    int replans = 0;
    float first = -1;
    bool wasPending = false;
    for (int i = 1; i <= static_cast<int>(4.5f / kDt); ++i) {
      world.step(kDt);
      const bool pending = world.pathPending(id);
      // Counts only the change from not pending to pending, so a request that stays open for
      // several frames is one replan.
      if (pending && !wasPending) {
        ++replans;
        // Simulated seconds since the initial plan; -1 stands for no replan so far.
        if (first < 0) first = static_cast<float>(i) * kDt;
      }
      wasPending = pending;
    }
    EXPECT_GE(replans, c.minReplans);
    EXPECT_LE(replans, c.maxReplans);
    if (c.minReplans > 0) {
      EXPECT_GE(first, c.firstAfterAtLeast);
    }
    world.removeAgent(id);
  }
}

TEST_F(NavSwitchTest, SpeedSetsTheTopSpeed) {
  struct SpeedCase {
    NavAgentType type;
    NavVec3 from, to;
    float speed;
  };
  const std::vector<SpeedCase> cases = {
      {NavAgentType::Person, {5, 0, 30}, {55, 0, 30}, 1.5f},
      {NavAgentType::Person, {5, 0, 30}, {55, 0, 30}, 3.0f},
      {NavAgentType::Car, {72, 0, 75}, {128, 0, 75}, 6.0f},
      {NavAgentType::Car, {72, 0, 75}, {128, 0, 75}, 14.0f},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.speed);
    const NavWorld::AgentId id = world.addAgent(c.type, c.from);
    world.setSpeed(id, c.speed);
    world.setDestination(id, c.to);
    float fastest = 0;
    // Gives the agent time to reach top speed. The fastest car covers at most 14 x 3.5 = 49 m in
    // the whole run, less than the 56 m to its goal, so it is still driving when measured.
    runFor(3.0f);
    for (int i = 0; i < 30; ++i) {
      world.step(kDt);
      fastest = std::max(fastest, speedOf(world.velocity(id)));
    }
    EXPECT_NEAR(fastest, c.speed, 0.05f * c.speed);
    EXPECT_FLOAT_EQ(world.speed(id), c.speed);
    world.removeAgent(id);
  }
}

// The remaining distance is 0 without a destination, infinite while the route is unknown, and the
// length along the route once planned.
TEST_F(NavSwitchTest, RemainingDistanceFollowsTheRoute) {
  const NavWorld::AgentId idle = world.addAgent(NavAgentType::Person, {10, 0, 10});
  EXPECT_EQ(world.remainingDistance(idle), 0.0f);

  const NavWorld::AgentId id = walker({73, 0, 30}, {127, 0, 30});
  EXPECT_EQ(world.remainingDistance(id), std::numeric_limits<float>::infinity());
  world.step(kDt);
  const float atStart = world.remainingDistance(id);
  // The walls force about 230 m where the straight line is 54 m.
  EXPECT_GT(atStart, 200.0f);
  EXPECT_LT(atStart, 260.0f);
  runFor(10.0f);
  const float later = world.remainingDistance(id);
  // Ten seconds at 3.5 m/s should take 35 m off; the 3 m margin covers the start and the corners.
  EXPECT_NEAR(atStart - later, 10.0f * 3.5f, 3.0f);
  ASSERT_TRUE(arrives(id, 120));
  EXPECT_LE(world.remainingDistance(id), 0.3f + 0.05f);
}

TEST_F(NavSwitchTest, UnknownOrRemovedIdsAreHarmless) {
  const NavWorld::AgentId kept = walker({5, 0, 30}, {55, 0, 30});
  const NavWorld::AgentId gone = walker({5, 0, 40}, {55, 0, 40});
  world.step(kDt);
  world.removeAgent(gone);
  // One id that was valid until just now, the reserved no-agent value, and a number that was not
  // handed out here.
  for (const NavWorld::AgentId id : {gone, NavWorld::kNoAgent, 12345}) {
    world.setDestination(id, {1, 0, 1});
    world.setSpeed(id, 9);
    world.setMayMove(id, false);
    world.setEnabled(id, false);
    world.setPosition(id, {2, 0, 2});
    world.planNow(id);
    // For the first id this is a second removal, which must not disturb the agent that is left.
    world.removeAgent(id);
    EXPECT_FALSE(world.contains(id));
    EXPECT_FALSE(world.pathPending(id));
    EXPECT_FALSE(world.arrived(id));
    EXPECT_EQ(world.position(id), (NavVec3{}));
    EXPECT_EQ(world.remainingDistance(id), 0.0f);
  }
  EXPECT_EQ(world.agentCount(), 1);
  const NavWorld::AgentId fresh = world.addAgent(NavAgentType::Person, {5, 0, 50});
  // An old id held by a caller must not suddenly mean a new agent.
  EXPECT_NE(fresh, gone);
  ASSERT_TRUE(arrives(kept, 30));
}

}  // namespace
}  // namespace bc::platform
