// The served-visitor bar on the top bar: how full it is against the next
// age's target, that it follows the count, and that it stays away while the
// farm has no target.
#include <gtest/gtest.h>

#include "MainScreenRig.h"
#include "platform/ui/Widgets.h"
#include "ui/ServedBar.h"
#include "ui/TopCanvas.h"

namespace bc {
namespace {

using testing::MainScreenRig;

constexpr const char* kBar = "MainCanvas/TopBar/ServedBar";

// Reads how much of the bar is drawn, from 0 to 1. The path goes straight into a component lookup,
// so the Fill child has to exist even in cases where the bar is hidden.
float fill(MainScreenRig& rig) { return rig.at(std::string(kBar) + "/Fill")->getComponent<platform::Image>()->fillAmount; }

TEST(ServedBar, FillsWithTheShareOfTheTargetServed) {
  struct Case {
    const char* name;
    int served, target;
    bool shown;
    float fill;
  };
  const Case cases[] = {
      {"NoneServed", 0, 150, true, 0},
      {"Half", 75, 150, true, 0.5f},
      {"TargetReached", 150, 150, true, 1},
      {"PastTheTargetStaysFull", 400, 150, true, 1},
      {"NoTargetNoBar", 30, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainScreenRig rig;
    // The source goes in straight after the build, before the scene has run a frame, because the
    // top bar picks its target up at start.
    rig.game->scenes().add("Target", [&](platform::Engine&) {
      MainScreen::build(*rig.game);
      const int target = c.target;
      // The target is captured by value, since the source is kept after this builder has returned
      // and its local is gone.
      rig.game->findObjectOfType<TopCanvas>()->servedTargetSource = [target] { return target; };
    });
    rig.game->scenes().loadImmediate("Target");
    rig.game->state().servedVisitorCount = c.served;
    rig.frames(2);
    EXPECT_EQ(rig.at(kBar)->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_FLOAT_EQ(fill(rig), c.fill);
    }
  }
}

TEST(ServedBar, FollowsTheCountAndComesOnceATargetIsKnown) {
  MainScreenRig rig;
  rig.frames(1);
  EXPECT_FALSE(rig.at(kBar)->activeSelf()) << "a farm with no target shows no bar";
  // This farm has already started without a target, so the field is set directly. 50 of 200 gives
  // 0.25, and one more visitor gives 0.255.
  rig.game->findObjectOfType<TopCanvas>()->servedTarget = 200;
  rig.game->state().servedVisitorCount = 50;
  rig.frames(1);
  ASSERT_TRUE(rig.at(kBar)->activeSelf());
  EXPECT_FLOAT_EQ(fill(rig), 0.25f);
  rig.game->state().servedVisitorCount = 51;
  rig.frames(1);
  EXPECT_FLOAT_EQ(fill(rig), 0.255f);
}

}  // namespace
}  // namespace bc
