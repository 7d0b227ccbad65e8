// Every farm's clinic: its queue places, tables and vet points are where a
// visitor or a vet can walk to, and a layout short of places is refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/nav/NavWorld.h"
#include "scenes/ClinicBuilder.h"
#include "scenes/FarmLayout.h"
#include "tests/core/TestGame.h"

namespace bc {
namespace {

using nlohmann::json;
using platform::NavAgentType;
using platform::NavVec3;
using platform::NavWorld;

NavVec3 nav(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

class ClinicLayouts : public ::testing::TestWithParam<int> {};

TEST_P(ClinicLayouts, EveryPlaceOfTheClinicIsReachableOnFoot) {
  const json farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, GetParam());
  ASSERT_TRUE(farm.contains("clinic"));
  const json& c = farm["clinic"];
  ASSERT_GE(c["queue"].size(), 30u);
  ASSERT_EQ(c["tables"].size(), 5u);
  NavWorld world(FarmLayout::navLayout(farm));
  ASSERT_TRUE(world.buildReport().built);

  std::vector<std::pair<std::string, NavVec3>> targets;
  for (std::size_t i = 0; i < c["queue"].size(); ++i) targets.emplace_back("queue place " + std::to_string(i), nav(c["queue"][i]));
  for (std::size_t k = 0; k < c["tables"].size(); ++k)
    for (const char* p : {"spot", "exit", "vetWork", "vetSeat"})
      targets.emplace_back("table " + std::to_string(k + 1) + " " + p, nav(c["tables"][k][p]));
  // The floor's admission and seating distances are 15 m from the arrival
  // point and 1.85 m from the head place: a point the walk mesh moves away
  // from would never count as reached.
  std::vector<std::string> missed;
  const NavVec3 start = nav(farm["points"]["VetGelinenNokta"]);
  for (const auto& [name, target] : targets) {
    auto id = world.addAgent(NavAgentType::Person, start);
    world.setSpeed(id, 6);
    world.setArrivalDistance(id, 0.1f);
    world.setDestination(id, target);
    for (int f = 0; f < 60 * 30 && !world.arrived(id); ++f) world.step(1.0f / 60);
    const NavVec3 p = world.position(id);
    const float dx = p.x - target.x, dz = p.z - target.z;
    if (!world.arrived(id) || dx * dx + dz * dz > 0.5f * 0.5f) missed.push_back(name);
    world.removeAgent(id);
  }
  EXPECT_TRUE(missed.empty()) << missed.size() << " unreachable, the first " << missed.front();
}

INSTANTIATE_TEST_SUITE_P(Ages, ClinicLayouts, ::testing::Range(1, 8));

TEST(ClinicLayout, AClinicShortOfQueuePlacesIsRefused) {
  testing::TestGame tg;
  json farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, 1);
  farm["clinic"]["queue"].erase(29);
  platform::GameObject* root = tg->createObject("Bolum1");
  EXPECT_THROW(buildClinic(tg.game(), farm, root), std::runtime_error);
}

}  // namespace
}  // namespace bc
