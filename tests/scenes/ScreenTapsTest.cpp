// The first farm played through the screen only: what a player sees and can
// click is what a script can click, panels included.
#include <gtest/gtest.h>

#include <string>

#include "facilities/Barn.h"
#include "platform/ScreenAim.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/Widgets.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

using platform::GameObject;

const std::string kPanel = "TarlaCanvas/FarmPanel";

class ScreenTaps : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-screentaps", 3};

  ScreenTaps() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "save.set Para text \"100000\"\nrestart\nrun 7\n");
  }
  Game& game() { return play.game(); }
  std::string errorOf(const std::string& script) {
    try {
      play.sh(script);
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "no error";
  }
  // The corners and the centre of a widget's rect, in screen pixels.
  std::vector<platform::Vec2> spotsOf(GameObject& o) {
    const platform::Rect r = o.getComponent<platform::RectTransform>()->canvasRect();
    auto* canvas = o.getComponentInParent<platform::Canvas>();
    std::vector<platform::Vec2> out;
    for (auto [fx, fy] : {std::pair{0.5f, 0.5f}, {0.02f, 0.02f}, {0.98f, 0.02f}, {0.02f, 0.98f}, {0.98f, 0.98f}})
      out.push_back(canvas->canvasToScreen({r.x + r.w * fx, r.y + r.h * fy}));
    return out;
  }
};

TEST_F(ScreenTaps, TheFarmPanelShowsItsTitleAndCloseButtonBelowTheTopBar) {
  play.sh("tap Farm/FarmerArea\nrun 1\n");
  ASSERT_TRUE(game().state().panelOpen);
  GameObject* panel = game().findPath(kPanel);
  for (const char* part : {"Title", "Close"}) {
    SCOPED_TRACE(part);
    GameObject* o = game().findPath(kPanel + "/" + part);
    ASSERT_NE(o, nullptr);
    // Nothing drawn over the panel takes the click anywhere on it.
    for (platform::Vec2 p : spotsOf(*o)) {
      GameObject* hit = platform::UiHitTest::topmost(game(), p);
      ASSERT_NE(hit, nullptr);
      bool onPanel = false;
      for (GameObject* up = hit; up; up = up->parent()) onPanel = onPanel || up == panel;
      EXPECT_TRUE(onPanel) << "covered by " << hit->path();
    }
  }
  play.sh("press " + kPanel + "/Close\nrun 1\n");
  EXPECT_FALSE(game().state().panelOpen);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScreenTaps, EveryFarmPanelRowIsPressedByItsPath) {
  play.sh("tap Farm/FarmerArea\nrun 1\n");
  const BarnShared& barn = game().shared<BarnShared>();
  const int carriers = barn.carrierCount, perTrip = barn.balesPerTrip;
  // The carriers' and the strength's figures share their rows' names.
  play.sh("press " + kPanel + "/Tasiyici/Button\nrun 0.2\npress " + kPanel + "/Guc/Button\nrun 0.2\n");
  EXPECT_EQ(barn.carrierCount, carriers + 1);
  EXPECT_EQ(barn.balesPerTrip, perTrip + 1);
  // A button found by its class is pressed where it is drawn.
  int index = 0;
  for (auto* c : game().componentsOfType(platform::Button::kTypeName, true)) {
    if (c->gameObject().path() == kPanel + "/Guc/Button") break;
    ++index;
  }
  play.sh("press @Button#" + std::to_string(index) + "\nrun 0.2\n");
  EXPECT_EQ(barn.balesPerTrip, perTrip + 2);
  const std::string error = errorOf("text " + kPanel + "/Tasiyici\n");
  EXPECT_NE(error.find("names 2 objects"), std::string::npos) << error;
  EXPECT_NE(error.find(kPanel + "/Tasiyici (child 5: Text)"), std::string::npos) << error;
}

TEST_F(ScreenTaps, WhatIsOffScreenOrUnderAPanelIsReachedOnlyAsAPlayerWould) {
  EXPECT_NE(errorOf("tap Farm/YazarKasaAyarlayici\n").find("off screen"), std::string::npos);
  play.sh("pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 0.5\n");
  ASSERT_TRUE(game().state().panelOpen);
  // While a panel is open the camera stays put: the panel covers where a drag would start.
  EXPECT_NE(errorOf("pan Farm/AlisverisSepeti\n").find("cannot pan"), std::string::npos);
  play.sh("press Farm/KasiyerCanvas/KasiyerUi/CloseBtn\nrun 2\npan Farm/FarmerArea\ntap Farm/FarmerArea\nrun 1\n");
  ASSERT_TRUE(game().findPath(kPanel)->activeSelf());
  // The farm panel covers the farm behind it.
  const std::string covered = errorOf("tap Farm/FarmerArea\n");
  EXPECT_NE(covered.find("covered by " + kPanel), std::string::npos) << covered;
}

}  // namespace
}  // namespace bc
