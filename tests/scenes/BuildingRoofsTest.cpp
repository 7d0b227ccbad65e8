// A player clicks a building where they see it, roof included: the part that
// takes the click must stand on the ground like the building drawn there.
#include <gtest/gtest.h>

#include <string>

#include "platform/Camera.h"
#include "platform/ScreenAim.h"
#include "platform/Visual.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

TEST(BuildingRoofs, AClickNearTheTopOfEachBuildingReachesIt) {
  testing::ScriptedGame play{"bc-roofs", 3};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  Game& game = play.game();
  for (const char* name : {"MerkezUpgrades", "YazarKasaAyarlayici", }) {
    SCOPED_TRACE(name);
    // The building itself, not a layout point of the same name.
    platform::GameObject* building = nullptr;
    for (platform::GameObject* o : game.findAllWithName(name))
      if (o->getComponent<platform::Visual>()) building = o;
    ASSERT_NE(building, nullptr);
    const std::string path = building->path();
    auto* look = building->getComponent<platform::Visual>();
    play.sh("pan " + path + "\nrun 1\n");
    // Points high on the drawn house, over its middle and towards its corners.
    for (float dx : {-0.4f, 0.0f, 0.4f})
      for (float dz : {-0.4f, 0.0f, 0.4f}) {
        const platform::Vec3 roof =
            building->position() + platform::Vec3{dx * look->size.x, look->size.y * 0.8f, dz * look->size.z};
        const platform::Vec3 s = game.mainCamera()->worldToScreenPoint(roof);
        platform::GameObject* taker = platform::ScreenAim::takerAt(game, {s.x, s.y});
        ASSERT_NE(taker, nullptr) << "a click on the roof at " << s.x << "," << s.y << " reaches nothing";
        EXPECT_EQ(taker->path(), path);
      }
  }
}

}  // namespace
}  // namespace bc
