// The main screen's barn button on a real farm: it opens the farm panel,
// the same page a tap on the fields opens, one page at a time, and the
// panel's close gives the farm back.
#include <gtest/gtest.h>

#include <string>

#include "scenes/ExchangeBuilder.h"
#include "scenes/MainScreen.h"
#include "tests/support/ScriptedGame.h"
#include "ui/CameraHandler.h"

namespace bc {
namespace {

const std::string kFarmPanel = MainScreen::kFarmPanel;

TEST(BarnButton, OpensTheFarmPanelOnePageAtATimeAndItsCloseGivesTheFarmBack) {
  testing::ScriptedGame play("bc-barnbutton", 3);
  Game& game = play.game();
  auto shown = [&](const std::string& path) {
    platform::GameObject* o = play.game().findPath(path);
    return o && o->activeInHierarchy();
  };
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game.scenes().activeName(), "Bolum1");
  ASSERT_TRUE(shown("CanvasPages/Row/Barn")) << "the farm panel exists, so its button shows";

  play.sh("tap CanvasPages/Row/Barn\nrun 0.5\n");
  ASSERT_TRUE(shown(kFarmPanel));
  EXPECT_TRUE(play.game().state().panelOpen);
  EXPECT_EQ(play.text(kFarmPanel + "/Title"), "WHEAT FIELDS");
  // Another page button does nothing while the farm panel is up.
  play.sh("tap CanvasPages/Row/Exchange\nrun 0.5\n");
  EXPECT_FALSE(shown(ExchangeBuilder::kPanel));

  play.sh("press " + kFarmPanel + "/Close\nrun 1\n");
  EXPECT_FALSE(shown(kFarmPanel));
  EXPECT_FALSE(play.game().state().panelOpen);
  EXPECT_FALSE(CameraHandler::of(play.game())->zoneFocused);

  // The fields open the same panel, and the button opens it again after.
  play.sh("pan Farm/FarmerArea\ntap Farm/FarmerArea\nrun 0.5\n");
  ASSERT_TRUE(shown(kFarmPanel));
  play.sh("press " + kFarmPanel + "/Close\nrun 2\ntap CanvasPages/Row/Barn\nrun 0.5\n");
  EXPECT_TRUE(shown(kFarmPanel));
  play.sh("press " + kFarmPanel + "/Close\nrun 1\n");
  EXPECT_FALSE(play.game().state().panelOpen);
}

}  // namespace
}  // namespace bc
