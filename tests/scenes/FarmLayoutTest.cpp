// The seven farm layouts: they load, their mesh builds, and every place a
// visitor or car must reach is reachable from where it starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/nav/NavWorld.h"
#include "scenes/FarmLayout.h"

namespace bc {
namespace {

using nlohmann::json;
using platform::NavAgentType;
using platform::NavVec3;
using platform::NavWorld;

// Takes the first three elements as x, y and z. An element that is not a number throws, which
// fails the test.
NavVec3 nav(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

// Walks an agent to each target in turn; returns the targets it could not reach.
std::vector<std::string> unreachable(NavWorld& world, NavAgentType type, NavVec3 from,
                                     const std::vector<std::pair<std::string, NavVec3>>& targets, float within) {
  std::vector<std::string> missed;
  for (const auto& [name, target] : targets) {
    // A new agent starts from the same point for each target, so a missed target does not change
    // the next walk. It is removed at the end of the pass, so agents never get in each other's
    // way.
    auto id = world.addAgent(type, from);
    world.setSpeed(id, type == NavAgentType::Car ? 14.0f : 6.0f);
    world.setArrivalDistance(id, 0.3f);
    world.setDestination(id, target);
    // At most 3600 steps of 1/60 s, one simulated minute, so an agent that never arrives cannot
    // hang the test.
    for (int f = 0; f < 60 * 60 && !world.arrived(id); ++f) world.step(1.0f / 60);
    const NavVec3 p = world.position(id);
    const float dx = p.x - target.x, dz = p.z - target.z;
    // Arriving is not enough: the agent must also end near the target, measured on the ground with
    // height ignored. With a limit of 3, being off by 2 in x and 2 in z passes, since 8 is not
    // above 9.
    if (!world.arrived(id) || world.unreachable(id) || dx * dx + dz * dz > within * within) missed.push_back(name);
    world.removeAgent(id);
  }
  return missed;
}

class FarmLayouts : public ::testing::TestWithParam<int> {};

TEST_P(FarmLayouts, LoadAndConnectEveryPlaceThatMatters) {
  const int age = GetParam();
  json farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, age);
  EXPECT_EQ(farm["name"], "Bolum" + std::to_string(age));
  NavWorld world(FarmLayout::navLayout(farm));
  // Stops here if the mesh was not built, as every walk below depends on it.
  ASSERT_TRUE(world.buildReport().built);

  const auto& pts = farm["points"];
  std::vector<std::pair<std::string, NavVec3>> walks = {
      {"Start", nav(pts["Start"])}, {"CikisKapisi", nav(pts["CikisKapisi"])},
      {"HavuzGelinenNokta", nav(pts["HavuzGelinenNokta"])}, {"VetGelinenNokta", nav(pts["VetGelinenNokta"])},
      {"TemizlikGelinenNokta", nav(pts["TemizlikGelinenNokta"])}};
  for (std::size_t i = 0; i < farm["stations"].size(); ++i) {
    const auto& s = farm["stations"][i];
    walks.emplace_back("zone " + std::to_string(i + 1), nav(s["zoneArrival"]));
    // All worker homes share one label, so a failure tells how many were missed but not which.
    for (int w = 0; w < 3; ++w) walks.emplace_back("worker home", nav(s["workerHomes"][w]));
  }
  for (const auto& d : farm["desks"]["desks"]) {
    walks.emplace_back("desk arrival", nav(d["arrival"]));
    walks.emplace_back("desk service spot", nav(d["serviceSpot"]));
    // Index 16 is the last of the 17 queue places that the layout check demands.
    walks.emplace_back("last queue place", nav(d["queue"][16]));
  }
  // A visitor gets out of its car on a parking space and walks everything from there.
  const NavVec3 farSpace = nav(farm["parking"]["blocks"].back()["spaces"][4]);
  // Compared with an empty list so that a failure prints the names of the missed places.
  EXPECT_EQ(unreachable(world, NavAgentType::Person, farSpace, walks, 1.0f), std::vector<std::string>{});

  std::vector<std::pair<std::string, NavVec3>> drives = {{"ArabaCikis", nav(pts["ArabaCikis"])}};
  for (const auto& b : farm["parking"]["blocks"])
    for (const auto& s : b["spaces"]) drives.emplace_back("space", nav(s));
  // Cars stop within 3 m of their space, as the parking step expects.
  EXPECT_EQ(unreachable(world, NavAgentType::Car, nav(pts["ArabaSpawn"]), drives, 3.0f), std::vector<std::string>{});
}

// The end of Range is exclusive, so this runs ages 1 to 7.
INSTANTIATE_TEST_SUITE_P(Ages, FarmLayouts, ::testing::Range(1, 8));

TEST(FarmLayout, BrokenFilesAreRefusedWithTheirReason) {
  json good = FarmLayout::load(BC_SOURCE_ASSET_DIR, 1);
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* message;
  };
  // Each case breaks one thing in a valid layout and names a piece of the expected message.
  // Erasing index 7 removes the eighth station and leaves seven; erasing one queue place leaves 16
  // of 17; the rectangle 5, 5, 1, 1 has its second corner below its first.
  const std::vector<Case> cases = {
      {"no stations", [](json& j) { j.erase("stations"); }, "missing \"stations\""},
      {"seven stations", [](json& j) { j["stations"].erase(7); }, "eight stations"},
      {"bad walk kind", [](json& j) { j["walk"][0]["kind"] = "Lava"; }, "unknown walk area kind 'Lava'"},
      {"inverted rect", [](json& j) { j["obstacles"][0] = {5, 5, 1, 1}; }, "obstacle"},
      {"short queue", [](json& j) { j["desks"]["desks"][2]["queue"].erase(0); }, "17 queue places"},
      {"small car pool", [](json& j) { j["parking"]["carPoolSize"] = 10; }, "a car for every space"},
      {"no start", [](json& j) { j["points"].erase("Start"); }, "point \"Start\""},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one breakage from hiding or causing the next.
    json bad = good;
    c.breakIt(bad);
    try {
      // Validates the changed JSON in memory. The file name is passed in only to appear in the
      // message, which is checked below.
      FarmLayout::validate(bad, "Bolum1.json");
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("Bolum1.json"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace bc
