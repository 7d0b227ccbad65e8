/*
 * Runs one agent per table row over the shared test ground and checks how its journey ends. Each
 * row names an agent type, a start, a target, the rectangles the agent must stay out of and the
 * outcome expected. The parameterised test builds a fresh world for the row, steps it until the
 * agent settles or time runs out, and adds up the distance walked as it goes. It then compares the
 * arrival flags, the end point, the height, the distance and the time with the row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "NavTestLayout.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {
namespace {

using navtest::flatDistance;
using navtest::Rect;

// ReachesNearest and HoldsStill both report unreachable, so the arrived flag is what tells them
// apart.
enum class Outcome {
  Arrives,         // arrived, reachable
  ReachesNearest,  // arrived at the nearest reachable point, reports unreachable
  HoldsStill,      // reports unreachable and never moves
};

struct PathCase {
  std::string name;
  NavAgentType type;
  NavVec3 start;
  NavVec3 target;
  float arrivalDistance;
  Outcome outcome;
  NavVec3 expectedEnd;
  float endTolerance;  // on top of the arrival distance
  float minTravel;     // metres the agent must at least have walked
  std::vector<Rect> forbidden;
  int corridorPolygons = 250;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Mesh edges follow the layout to within the contour simplification error
// (1.3 cells of 0.3 m); the forbidden places leave that much slack.
constexpr float kEdgeSlack = 0.4f;

// The road without its crossing, shrunk by the slack. It leaves x from 123.6 to 128.4 open, so a
// person may cross there and nowhere else along the strip.
std::vector<Rect> roadForPeople() {
  const float s = kEdgeSlack;
  return {{70, navtest::kRoadMinZ + s, navtest::kCrossingMinX - s, navtest::kRoadMaxZ - s},
          {navtest::kCrossingMaxX + s, navtest::kRoadMinZ + s, 130, navtest::kRoadMaxZ - s}};
}

// Cars keep a car radius (1.2 m) from the footpaths.
std::vector<Rect> footpathsForCars() {
  // 1.2 - 0.4 gives 0.8, so a car's centre may range over z from 70.8 to 79.2 before it counts as
  // on a footpath.
  const float keep = 1.2f - kEdgeSlack;
  return {{70, 60, 130, navtest::kRoadMinZ + keep}, {70, navtest::kRoadMaxZ - keep, 130, 89}};
}

// The minimum travel proves the route taken, not only its end. The person at the crossing has a
// target 16 m away but must walk 50 m east and 50 m back, hence at least 100. Blocked or off-mesh
// targets expect an end point a little short of the edge, such as z 89.7 before the pen wall at
// 90.
std::vector<PathCase> pathCases() {
  const float t = navtest::kTerraceHeight;
  return {
      {"OpenFieldDiagonal", NavAgentType::Person, {5, 0, 5}, {55, 0, 55}, 0.5f, Outcome::Arrives, {55, 0, 55}, 0.1f,
       70, {}},
      {"OpenFieldZeroArrivalDistance", NavAgentType::Person, {30, 0, 30}, {10, 0, 50}, 0.0f, Outcome::Arrives,
       {10, 0, 50}, 0.1f, 28, {}},
      {"SBendCorridor", NavAgentType::Person, {73, 0, 30}, {127, 0, 30}, 0.5f, Outcome::Arrives, {127, 0, 30}, 0.1f,
       220, navtest::sBendWalls()},
      {"SBendCorridorShortWindow", NavAgentType::Person, {73, 0, 30}, {127, 0, 30}, 0.5f, Outcome::Arrives,
       {127, 0, 30}, 0.1f, 220, navtest::sBendWalls(), 8},
      {"TargetInsideClosedPen", NavAgentType::Person, {30, 0, 75}, {30, 0, 93}, 0.5f, Outcome::ReachesNearest,
       {30, 0, 89.7f}, 0.5f, 13, navtest::penWalls()},
      {"TargetJustOffTheField", NavAgentType::Person, {30, 0, 30}, {30, 0, -5}, 0.2f, Outcome::Arrives,
       {30, 0, 0.3f}, 0.4f, 28, {}},
      {"TargetFarOffTheMesh", NavAgentType::Person, {30, 0, 30}, {30, 0, -50}, 0.2f, Outcome::HoldsStill,
       {30, 0, 30}, 0.01f, 0, {}},
      {"PersonCrossesAtTheCrossing", NavAgentType::Person, {74, 0, 67}, {74, 0, 83}, 0.5f, Outcome::Arrives,
       {74, 0, 83}, 0.1f, 100, roadForPeople()},
      {"PersonSentOntoTheRoadStopsAtItsEdge", NavAgentType::Person, {100, 0, 66}, {100, 0, 72}, 0.2f,
       Outcome::Arrives, {100, 0, 70}, 0.4f, 3, roadForPeople()},
      {"CarDrivesAlongTheRoad", NavAgentType::Car, {74, 0, 75}, {120, 0, 75}, 1.0f, Outcome::Arrives, {120, 0, 75},
       0.1f, 44, footpathsForCars()},
      {"CarSentOntoAFootpathStopsAtTheRoadEdge", NavAgentType::Car, {100, 0, 75}, {100, 0, 84}, 0.3f,
       Outcome::Arrives, {100, 0, 78.8f}, 0.4f, 3, footpathsForCars()},
      {"CarCannotReachALoneRoad", NavAgentType::Car, {74, 0, 75}, {80, 0, 94}, 0.5f, Outcome::ReachesNearest,
       {80, 0, 78.8f}, 1.0f, 3, footpathsForCars()},
      {"CarParksInTheLot", NavAgentType::Car, {74, 0, 75}, {140, 0, 67}, 0.5f, Outcome::Arrives, {140, 0, 67}, 0.1f,
       66, footpathsForCars()},
      {"PersonWalksIntoTheLot", NavAgentType::Person, {120, 0, 84}, {140, 0, 80}, 0.3f, Outcome::Arrives,
       {140, 0, 80}, 0.1f, 20, roadForPeople()},
      {"LowTerraceKeepsItsHeight", NavAgentType::Person, {5, t, 145}, {25, t, 155}, 0.3f, Outcome::Arrives,
       {25, t, 155}, 0.1f, 21, {}},
  };
}

class NavPathTest : public ::testing::TestWithParam<PathCase> {};

// Any ASSERT that fails ends the row at once, since the later checks need a built world, a valid
// agent and a finished run.
TEST_P(NavPathTest, EndsWhereExpected) {
  const PathCase& c = GetParam();
  NavBuildSettings settings;
  settings.corridorPolygons = c.corridorPolygons;
  NavWorld world(navtest::testGround(), settings);
  ASSERT_TRUE(world.buildReport().built);

  const NavWorld::AgentId agent = world.addAgent(c.type, c.start);
  ASSERT_NE(agent, NavWorld::kNoAgent);
  // Read back rather than taken from the row, because travel and the holds-still check must start
  // from where the world really put the agent.
  const NavVec3 placed = world.position(agent);
  world.setArrivalDistance(agent, c.arrivalDistance);
  world.setDestination(agent, c.target);

  float travelled = 0;
  NavVec3 last = placed;
  std::optional<NavVec3> trespass;
  // Being unreachable ends the run only for HoldsStill. A ReachesNearest agent reports it too but
  // still has to walk to the nearest point, so stopping on the flag would cut its journey short.
  const auto done = [&] {
    return world.arrived(agent) || (world.unreachable(agent) && !world.pathPending(agent) &&
                                    c.outcome == Outcome::HoldsStill);
  };
  const auto each = [&] {
    const NavVec3 p = world.position(agent);
    travelled += flatDistance(p, last);
    last = p;
    for (const Rect& r : c.forbidden) {
      // Only the first trespass is kept, as that is where the route went wrong. The rectangle test
      // is strict, so standing exactly on an edge passes.
      if (r.contains(p) && !trespass) trespass = p;
    }
  };
  const float took = navtest::runUntil(world, 240.0f, done, each);
  ASSERT_GE(took, 0.0f) << "neither arrived nor gave up; at " << last.x << ", " << last.z;
  // GoogleTest evaluates the streamed message only on failure, so the empty optional is not
  // dereferenced when the agent kept out.
  EXPECT_FALSE(trespass) << "went through a forbidden place at " << trespass->x << ", " << trespass->z;

  const NavVec3 end = world.position(agent);
  switch (c.outcome) {
    case Outcome::Arrives:
      EXPECT_TRUE(world.arrived(agent));
      EXPECT_FALSE(world.unreachable(agent));
      break;
    case Outcome::ReachesNearest:
      EXPECT_TRUE(world.arrived(agent));
      EXPECT_TRUE(world.unreachable(agent));
      break;
    case Outcome::HoldsStill:
      EXPECT_FALSE(world.arrived(agent));
      EXPECT_TRUE(world.unreachable(agent));
      // Keep stepping: it must not start wandering.
      navtest::runUntil(world, 2.0f, [] { return false; });
      // Exact equality on purpose: even a tiny drift over the two extra seconds fails.
      EXPECT_EQ(world.position(agent), placed);
      break;
  }
  // The world's own minimum takes over when a row asks for less, as the row with a zero arrival
  // distance does.
  const float minArrival = std::max(c.arrivalDistance, settings.minArrivalDistance);
  EXPECT_LE(flatDistance(end, c.expectedEnd), minArrival + c.endTolerance)
      << "ended at " << end.x << ", " << end.y << ", " << end.z;
  // The flat distance above ignores height, so this is the check that holds the terrace walker at
  // -2.3.
  EXPECT_NEAR(end.y, c.expectedEnd.y, 0.05f);
  EXPECT_GE(travelled, c.minTravel);
  // No dawdling on the way: the walk takes about as long as its length at top speed.
  if (c.outcome != Outcome::HoldsStill) {
    // With a speed of 3.5, for instance, a 70 m walk may take 20 s plus 2 s for starting and
    // stopping.
    EXPECT_LE(took, travelled / world.speed(agent) + 2.0f);
  }
  EXPECT_FALSE(world.pathPending(agent));
  // Once stopped it stays stopped.
  EXPECT_EQ(world.velocity(agent), (NavVec3{0, 0, 0}));
}

// The case name becomes part of the test name, so it must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Routes, NavPathTest, ::testing::ValuesIn(pathCases()),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bc::platform
