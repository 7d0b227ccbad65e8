/*
 * Puts crowds of walkers and cars into a NavWorld, steps it at a fixed rate and checks where the
 * agents end up. One shared scenario records positions over a simulated minute, and comparing such
 * records bit by bit shows that a run can be repeated and that the crowd's starting room changes
 * nothing. Further tests look at standing agents, large and full crowds, and opposing streams that
 * must get past each other. An agent is added first and then given its arrival distance and
 * destination; after that the world is stepped until it arrives or the time is up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "NavTestLayout.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {
namespace {

using navtest::flatDistance;
using navtest::runUntil;

// The step is fixed and not measured, because repeatable positions need the same steps in each
// run.
constexpr float kDt = 1.0f / 60.0f;

// A busy minute on the test ground: walkers in the open field, cars on the
// road, random destinations re-drawn on arrival, and the switches flipped now
// and then. Returns every agent's position every half second.
std::vector<float> busyTrace(unsigned seed, int firstCrowdAgents = NavBuildSettings{}.firstCrowdAgents) {
  NavBuildSettings settings;
  settings.firstCrowdAgents = firstCrowdAgents;
  // World and generator belong to the call, so two runs have nothing in common but their
  // arguments.
  NavWorld world(navtest::testGround(), settings);
  // Starts and destinations all draw from this one generator. A single arrival that comes a frame
  // early therefore shifts the draws after it, and a tiny difference soon shows in the whole
  // trace.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> field(2.0f, 58.0f);
  std::uniform_real_distribution<float> road(72.0f, 150.0f);
  struct Walker {
    NavWorld::AgentId id;
    bool car;
  };
  std::vector<Walker> agents;
  const auto retarget = [&](const Walker& w) {
    // Values in braces are evaluated from left to right, so x is drawn before z with any compiler.
    // Cars stay on one line along the road and draw once.
    world.setDestination(w.id, w.car ? NavVec3{road(rng), 0, 75} : NavVec3{field(rng), 0, field(rng)});
  };
  // 150 walkers and the 16 cars below make 166 agents, more than twice the default starting room
  // of 64.
  for (int i = 0; i < 150; ++i) {
    agents.push_back({world.addAgent(NavAgentType::Person, {field(rng), 0, field(rng)}), false});
    world.setArrivalDistance(agents.back().id, 0.5f);
    retarget(agents.back());
  }
  for (int i = 0; i < 16; ++i) {
    agents.push_back({world.addAgent(NavAgentType::Car, {road(rng), 0, 75}), true});
    retarget(agents.back());
  }
  std::vector<float> trace;
  // 3600 steps of a sixtieth of a second make the minute.
  for (int frame = 1; frame <= 60 * 60; ++frame) {
    world.step(kDt);
    for (const Walker& w : agents) {
      if (world.arrived(w.id)) retarget(w);
    }
    // Every five seconds, twelve times in all. The permission to move flips for agents 1 to 12 in
    // turn, while agent 3 is taken out of the crowd and put back alternately.
    if (frame % 300 == 0) {
      const Walker& w = agents[static_cast<std::size_t>(frame / 300) % agents.size()];
      world.setMayMove(w.id, !world.mayMove(w.id));
      world.setEnabled(agents[3].id, !world.enabled(agents[3].id));
      world.setAutoReplan(agents[5].id, true, 1.5f);
    }
    // 120 samples of 166 agents with three values each come to 59,760 floats, always in the order
    // the agents were added.
    if (frame % 30 == 0) {
      for (const Walker& w : agents) {
        const NavVec3 p = world.position(w.id);
        trace.insert(trace.end(), {p.x, p.y, p.z});
      }
    }
  }
  return trace;
}

TEST(NavDeterminismTest, SameInputsGiveBitIdenticalPositions) {
  const std::vector<float> first = busyTrace(7);
  const std::vector<float> second = busyTrace(7);
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats, since even 0 and -0 would count as
  // different.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // The trace does depend on what happens: other destinations, other positions.
  const std::vector<float> other = busyTrace(8);
  ASSERT_EQ(first.size(), other.size());
  EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(float)), 0);
}

// The busy minute fills a crowd that starts with room for 64 agents twice
// over while they are under way; it must move exactly as one that had room
// for all of them from the start.
TEST(NavCapacityTest, AGrowingCrowdMovesExactlyAsALargeOne) {
  const std::vector<float> grown = busyTrace(7, 64);
  const std::vector<float> large = busyTrace(7, 2048);
  // With room for one agent, the crowd has to grow as soon as the second is added.
  const std::vector<float> cramped = busyTrace(7, 1);
  ASSERT_EQ(grown.size(), large.size());
  EXPECT_EQ(std::memcmp(grown.data(), large.data(), grown.size() * sizeof(float)), 0);
  ASSERT_EQ(cramped.size(), large.size());
  EXPECT_EQ(std::memcmp(cramped.data(), large.data(), cramped.size() * sizeof(float)), 0);
}

// Standing agents that nobody touches are left out of the crowd's update;
// one that a walker runs into must still give way as it did before.
TEST(NavRestTest, AStandingAgentIsStillPushedByAWalkerThatRunsIntoIt) {
  NavWorld world(navtest::testGround());
  const NavWorld::AgentId stander = world.addAgent(NavAgentType::Person, {20, 0, 20});
  // A condition that is never true makes runUntil use up the whole time. This second lets the
  // agent settle, so that settling is not mistaken for a push later.
  runUntil(world, 1, [] { return false; });
  const NavVec3 standing = world.position(stander);
  // A walker starts half inside it and sets off past it.
  const NavWorld::AgentId walker = world.addAgent(NavAgentType::Person, {standing.x - 0.4f, 0, standing.z + 0.1f});
  world.setDestination(walker, {30, 0, 20});
  // A negative result means that the time ran out before the condition held.
  ASSERT_GE(runUntil(world, 10, [&] { return world.arrived(walker); }), 0.0f);
  EXPECT_GT(flatDistance(world.position(stander), standing), 0.02f);
  // Nobody near it any more: it stays where it was pushed to.
  const NavVec3 pushed = world.position(stander);
  runUntil(world, 2, [] { return false; });
  // The comparison is exact: an agent left alone may not creep even slightly.
  EXPECT_EQ(world.position(stander), pushed);
}

TEST(NavCapacityTest, FifteenHundredAgentsWalkTogether) {
  NavLayout layout;
  layout.addRect(NavAreaKind::Footpath, 0, 0, 200, 200);
  NavWorld world(layout);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> anywhere(5.0f, 195.0f);
  std::vector<NavWorld::AgentId> ids;
  std::vector<NavVec3> starts;
  for (int i = 0; i < 1500; ++i) {
    // Fifty columns and thirty rows. The last agent starts at x 191.2 and z 187.7, still inside
    // the 200 metre square.
    const NavVec3 start{5.0f + static_cast<float>(i % 50) * 3.8f, 0, 5.0f + static_cast<float>(i / 50) * 6.3f};
    ids.push_back(world.addAgent(NavAgentType::Person, start));
    ASSERT_NE(ids.back(), NavWorld::kNoAgent) << "agent " << i;
    // The start is read back from the world, so that the distance walked is measured from where
    // the agent was really placed.
    starts.push_back(world.position(ids.back()));
    world.setDestination(ids.back(), {anywhere(rng), 0, anywhere(rng)});
  }
  runUntil(world, 10.0f, [] { return false; });
  int moved = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const NavVec3 p = world.position(ids[i]);
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    EXPECT_TRUE(p.x >= 0 && p.x <= 200 && p.z >= 0 && p.z <= 200);
    EXPECT_FALSE(world.pathPending(ids[i]));
    EXPECT_FALSE(world.unreachable(ids[i]));
    // A destination may be drawn close to the start, so arriving counts as well as covering ten
    // metres. A hundred agents may be held up by the crowd without failing the test.
    if (world.arrived(ids[i]) || flatDistance(p, starts[i]) > 10.0f) ++moved;
  }
  EXPECT_GE(moved, 1400);
}

TEST(NavCapacityTest, FullCrowdRefusesNewAgentsAndDisabledOnesDoNotCount) {
  NavBuildSettings settings;
  settings.maxAgents = 4;
  NavWorld world(navtest::testGround(), settings);
  std::vector<NavWorld::AgentId> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(world.addAgent(NavAgentType::Person, {10.0f + 5 * i, 0, 10}));
  for (NavWorld::AgentId id : ids) ASSERT_NE(id, NavWorld::kNoAgent);
  EXPECT_EQ(world.addAgent(NavAgentType::Person, {40, 0, 40}), NavWorld::kNoAgent);
  EXPECT_EQ(world.agentCount(), 4);

  // Switching one agent off frees its place, which the newcomer takes. The crowd is then full
  // again.
  world.setEnabled(ids[0], false);
  const NavWorld::AgentId late = world.addAgent(NavAgentType::Person, {40, 0, 40});
  ASSERT_NE(late, NavWorld::kNoAgent);
  world.setDestination(late, {40, 0, 50});
  ASSERT_GE(runUntil(world, 10, [&] { return world.arrived(late); }), 0.0f);

  // No room to rejoin: it stays where it was and cannot go anywhere.
  const NavVec3 parked = world.position(ids[0]);
  world.setEnabled(ids[0], true);
  world.setDestination(ids[0], {10, 0, 30});
  runUntil(world, 2, [] { return false; });
  EXPECT_EQ(world.position(ids[0]), parked);
  // The agent reports that it cannot get there, so its owner is not left waiting for an arrival.
  EXPECT_TRUE(world.unreachable(ids[0]));
}

// A block of agents of one type, laid out in rows, each walking by the same offset. Positions are
// worked out from the index, so perRow must not be zero.
struct FlowGroup {
  NavAgentType type;
  NavVec3 firstStart;
  NavVec3 step;      // between consecutive agents of the group
  int perRow;
  NavVec3 rowStep;
  int count;
  NavVec3 offset;    // destination = start + offset
};

struct FlowCase {
  std::string name;
  NavLayout layout;
  std::vector<FlowGroup> groups;
  float seconds;
};

// GoogleTest finds this by the type's namespace and prints the name in failures, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

NavLayout corridor() {
  NavLayout layout;
  layout.addRect(NavAreaKind::Footpath, 0, 0, 40, 6);
  return layout;
}

NavLayout twoWayRoad() {
  NavLayout layout;
  layout.addRect(NavAreaKind::Road, 0, 0, 150, 12);
  return layout;
}

// The crossing lies over the road's full width from x 70 to 80 and joins the two footpaths, giving
// walkers a way to the other side.
NavLayout roadWithCrossing() {
  NavLayout layout;
  layout.addRect(NavAreaKind::Footpath, 0, -10, 150, 0);
  layout.addRect(NavAreaKind::Road, 0, 0, 150, 12);
  layout.addRect(NavAreaKind::Footpath, 0, 12, 150, 22);
  layout.addRect(NavAreaKind::Crossing, 70, 0, 80, 12);
  return layout;
}

// The offsets send opposing groups through each other. In the corridor, one group starts at x 2 to
// 8 and walks 30 metres to 32 to 38, which is where the other group starts. On the two-way road,
// cars leaving at z 3 finish at z 9 and those coming the other way do the reverse, so their paths
// must cross.
std::vector<FlowCase> flowCases() {
  const NavAgentType p = NavAgentType::Person, c = NavAgentType::Car;
  return {
      {"WalkersSwapEndsOfANarrowPath", corridor(),
       {{p, {2, 0, 1}, {1.5f, 0, 0}, 5, {0, 0, 1.4f}, 20, {30, 0, 0}},
        {p, {32, 0, 1}, {1.5f, 0, 0}, 5, {0, 0, 1.4f}, 20, {-30, 0, 0}}},
       45},
      {"CarsPassEachOtherOnATwoWayRoad", twoWayRoad(),
       {{c, {5, 0, 3}, {8, 0, 0}, 8, {0, 0, 0}, 8, {80, 0, 6}},
        {c, {145, 0, 9}, {-8, 0, 0}, 8, {0, 0, 0}, 8, {-80, 0, -6}}},
       45},
      {"WalkersCrossWhileCarsDrive", roadWithCrossing(),
       {{p, {71, 0, -6}, {1.5f, 0, 0}, 6, {0, 0, -1.2f}, 18, {0, 0, 24}},
        {p, {71, 0, 18}, {1.5f, 0, 0}, 6, {0, 0, 1.2f}, 18, {0, 0, -24}},
        {c, {5, 0, 3}, {12, 0, 0}, 6, {0, 0, 0}, 6, {80, 0, 0}},
        {c, {145, 0, 9}, {-12, 0, 0}, 6, {0, 0, 0}, 6, {-80, 0, 0}}},
       60},
  };
}

class NavFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(NavFlowTest, EveryoneGetsThrough) {
  const FlowCase& fc = GetParam();
  NavWorld world(fc.layout);
  std::vector<NavWorld::AgentId> ids;
  std::vector<NavVec3> goals;
  for (const FlowGroup& g : fc.groups) {
    for (int i = 0; i < g.count; ++i) {
      // Remainder and quotient give column and row. With five in a row, agent 7 stands in column 2
      // of row 1. Car groups have a single row, so their zero row step is never used.
      const float col = static_cast<float>(i % g.perRow);
      const float row = static_cast<float>(i / g.perRow);
      const NavVec3 start{g.firstStart.x + g.step.x * col + g.rowStep.x * row, 0,
                          g.firstStart.z + g.step.z * col + g.rowStep.z * row};
      ids.push_back(world.addAgent(g.type, start));
      ASSERT_NE(ids.back(), NavWorld::kNoAgent);
      goals.push_back({start.x + g.offset.x, 0, start.z + g.offset.z});
      // A metre of tolerance, because neighbours with goals close together may keep each other
      // from the exact spot.
      world.setArrivalDistance(ids.back(), 1.0f);
      world.setDestination(ids.back(), goals.back());
    }
  }
  const auto allArrived = [&] {
    for (NavWorld::AgentId id : ids) {
      if (!world.arrived(id)) return false;
    }
    return true;
  };
  const float took = runUntil(world, fc.seconds, allArrived);
  int stuck = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Each straggler is reported with its position and goal, which tells a jam in one place from a
    // stream that never got going.
    if (world.arrived(ids[i])) continue;
    ++stuck;
    const NavVec3 p = world.position(ids[i]);
    ADD_FAILURE() << "agent " << i << " still at " << p.x << ", " << p.z << " on its way to " << goals[i].x << ", "
                  << goals[i].z;
  }
  EXPECT_GE(took, 0.0f) << stuck << " of " << ids.size() << " did not get through";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_FALSE(world.unreachable(ids[i]));
  }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Crowds, NavFlowTest, ::testing::ValuesIn(flowCases()),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bc::platform
