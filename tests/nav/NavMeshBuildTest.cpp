/*
 * Builds navigation meshes from small layouts and asks the finished NavWorld what is walkable,
 * mostly through its nearest usable point. The outline tests use each shape both as an obstacle
 * and as ground, so that a bad one can be seen to be left out without spoiling the rest. Other
 * tests cover the heights at which obstacles cut, the room kept from edges for each agent type,
 * and a layout with nothing in it. A layout has to be complete before the world is made from it,
 * since the mesh is built at that point.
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

struct ShapeCase {
  std::string name;
  std::vector<NavGroundPoint> outline;  // within a few metres of the origin
  bool usable;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// Convex outlines are usable in either direction of turning, even with a spare point on an edge.
// Too few points, a dent, no surface or a value that is not a number rule an outline out. The star
// turns the same way at each corner and still crosses itself, so looking at the turns alone would
// let it through.
std::vector<ShapeCase> shapeCases() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return {
      {"SquareCounterClockwise", {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, true},
      {"SquareClockwise", {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}}, true},
      {"Triangle", {{-3, -3}, {3, -3}, {0, 3}}, true},
      {"SquareWithAPointOnAnEdge", {{-3, -3}, {0, -3}, {3, -3}, {3, 3}, {-3, 3}}, true},
      {"TwoPoints", {{-3, -3}, {3, 3}}, false},
      {"ArrowHead", {{-3, -3}, {0, 0}, {3, -3}, {0, 3}}, false},
      {"Star", {{0, 3}, {1.76f, -2.43f}, {-2.85f, 0.93f}, {2.85f, 0.93f}, {-1.76f, -2.43f}}, false},
      {"AllOnOneLine", {{-3, 0}, {0, 0}, {3, 0}}, false},
      {"NotANumber", {{-3, -3}, {3, -3}, {nan, 3}}, false},
  };
}

NavGroundPoint shifted(NavGroundPoint p, float dx, float dz) { return {p.x + dx, p.z + dz}; }

class NavShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(NavShapeTest, UnusableOutlinesAreSkippedAndTheRestStillBuilds) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(NavLayout::usableOutline(c.outline), c.usable);

  NavLayout layout;
  layout.addRect(NavAreaKind::Footpath, 0, 0, 40, 40);
  std::vector<NavGroundPoint> obstacle, area;
  for (const NavGroundPoint& p : c.outline) {
    obstacle.push_back(shifted(p, 20, 20));
    area.push_back(shifted(p, 100, 100));
  }
  // The obstacle copy sits in the middle of the field, and the ground copy forms an island well
  // away from it.
  layout.addObstaclePolygon(obstacle);
  layout.addPolygon(NavAreaKind::Footpath, area);
  NavWorld world(layout);
  ASSERT_TRUE(world.buildReport().built);
  // The outline went in twice, as obstacle and as ground, so a bad one is counted twice.
  EXPECT_EQ(world.buildReport().skippedShapes, c.usable ? 0 : 2);

  const std::optional<NavVec3> atObstacle = world.nearestPoint(NavAgentType::Person, {20, 0, 20});
  ASSERT_TRUE(atObstacle);
  const std::optional<NavVec3> atArea = world.nearestPoint(NavAgentType::Person, {100, 0, 100});
  if (c.usable) {
    // Cut out: the nearest walkable point lies outside the obstacle.
    EXPECT_GT(flatDistance(*atObstacle, {20, 0, 20}), 1.0f);
    ASSERT_TRUE(atArea);
    EXPECT_LT(flatDistance(*atArea, {100, 0, 100}), 0.01f);
  } else {
    EXPECT_LT(flatDistance(*atObstacle, {20, 0, 20}), 0.01f);
    // The field's nearest corner is about 85 metres away, too far to be offered as the nearest
    // point.
    EXPECT_FALSE(atArea);
  }
  // Whatever was skipped, the field is walkable end to end.
  const NavWorld::AgentId id = world.addAgent(NavAgentType::Person, {2, 0, 20});
  // The straight line runs through the spot where the obstacle may be, so with a usable outline
  // the agent has to walk round it.
  world.setDestination(id, {38, 0, 20});
  EXPECT_GE(navtest::runUntil(world, 20, [&] { return world.arrived(id); }), 0.0f);
  EXPECT_FALSE(world.unreachable(id));
}

INSTANTIATE_TEST_SUITE_P(Outlines, NavShapeTest, ::testing::ValuesIn(shapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(NavObstacleTest, CutsOnlyTheHeightsItCovers) {
  struct Case {
    std::string name;
    float bottom, top;
    bool cuts;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {"unbounded", -inf, inf, true},
      {"around the ground", -1, 1, true},
      {"a roof above head height", 3, 4, false},
      {"below the ground", -5, -3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavLayout layout;
    layout.addRect(NavAreaKind::Footpath, 0, 0, 40, 40);
    NavObstacle box;
    // The box reaches five metres from its centre on each side, so a nearest point more than four
    // metres off means that it was cut out. An uncut field gives back the centre itself.
    box.outline = {{15, 15}, {25, 15}, {25, 25}, {15, 25}};
    box.bottom = c.bottom;
    box.top = c.top;
    layout.obstacles.push_back(box);
    NavWorld world(layout);
    const std::optional<NavVec3> p = world.nearestPoint(NavAgentType::Person, {20, 0, 20});
    ASSERT_TRUE(p);
    EXPECT_EQ(flatDistance(*p, {20, 0, 20}) > 4.0f, c.cuts);
  }
}

// How far inside an edge the nearest usable point lies: the agent's room,
// rounded up to whole cells, give or take the half cell by which the grid
// samples where an edge is.
TEST(NavMarginTest, MeshKeepsRoomForEachAgentType) {
  struct Case {
    std::string name;
    NavAgentType type;
    NavVec3 probe;
    float edge;   // the layout edge the probe lies beyond, on the axis below
    bool alongX;  // the edge is a line of constant x
    float room;   // metres the agent keeps from it
  };
  // Each probe lies just past one edge, so the nearest point comes back across that edge and its
  // distance from it is the room kept.
  const std::vector<Case> cases = {
      {"person at the field's edge", NavAgentType::Person, {30, 0, -3}, 0, false, 0.3f},
      {"person at a wall", NavAgentType::Person, {80.2f, 0, 20}, 80, true, 0.3f},
      {"car at the footpath beside the road", NavAgentType::Car, {100, 0, 84}, navtest::kRoadMaxZ, false, 1.2f},
      {"car at the road's open end", NavAgentType::Car, {66, 0, 75}, 70, true, 1.2f},
  };
  // With cells of 0.3 a person's room is one whole cell. With 0.4 it is three quarters of one and
  // is rounded up to 0.4, so both exact and rounded sizes are covered.
  for (const float cell : {0.3f, 0.4f}) {
    NavBuildSettings settings;
    settings.cellSize = cell;
    NavWorld world(navtest::testGround(), settings);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " with cells of " + std::to_string(cell));
      const std::optional<NavVec3> p = world.nearestPoint(c.type, c.probe);
      ASSERT_TRUE(p);
      // The small amount taken off keeps an exact multiple from being rounded up by a float error:
      // 1.2 over 0.3 must give four cells, not five.
      const float room = std::ceil(c.room / cell - 1e-4f) * cell;
      const float kept = std::abs((c.alongX ? p->x : p->z) - c.edge);
      // For a person and cells of 0.4 this accepts 0.15 to 0.65 metres.
      EXPECT_GE(kept, room - cell / 2 - 0.05f);
      EXPECT_LE(kept, room + cell / 2 + 0.05f);
    }
  }
}

// Having no ground is not an error for the caller: agents still get an id, and their requests end
// as unreachable instead of staying pending.
TEST(NavEmptyLayoutTest, AgentsExistButGoNowhere) {
  NavWorld world(NavLayout{});
  EXPECT_FALSE(world.buildReport().built);
  EXPECT_FALSE(world.nearestPoint(NavAgentType::Person, {0, 0, 0}));
  const NavWorld::AgentId id = world.addAgent(NavAgentType::Person, {1, 0, 1});
  ASSERT_NE(id, NavWorld::kNoAgent);
  world.setDestination(id, {5, 0, 5});
  navtest::runUntil(world, 1, [] { return false; });
  EXPECT_TRUE(world.unreachable(id));
  EXPECT_FALSE(world.arrived(id));
  EXPECT_FALSE(world.pathPending(id));
  // With no mesh to be placed on, the agent keeps exactly the position it was given.
  EXPECT_EQ(world.position(id), (NavVec3{1, 0, 1}));
}

}  // namespace
}  // namespace bc::platform
