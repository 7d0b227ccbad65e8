// Half an hour of one player on one farm, with no restart: every few minutes
// the player opens and closes each panel the farm has, drags the camera, and
// feeds the pen from the barn when it starves. Each panel's closing must give
// the farm back: the camera flies home, drags move it, and the next
// building's tap opens its panel. A soft lock anywhere shows as a panel that no longer opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScriptedGame.h"
#include "ui/CameraHandler.h"

namespace bc {
namespace {

struct PanelVisit {
  std::string what;
  std::string building;  // the farm object the player taps
  std::string panel;     // the panel it opens
  std::string close;     // the panel's close button
};

const std::string kStationPanel = UpgradeBuilder::kPanel;
const std::string kList = UpgradeBuilder::kList;

class PanelRounds : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-panelrounds", 5};
  int barnTaps = 0;
  int longestHunger = 0;

  Game& game() { return play.game(); }
  CameraHandler& camera() { return *CameraHandler::of(game()); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // Plays on, tapping the barn a second after the pen runs out of food.
  void playFor(int seconds) {
    int hungry = 0;
    for (int s = 0; s < seconds; ++s) {
      play.sh("run 1\n");
      AnimalStation* st = play.station(0);
      hungry = st->foodStock == 0 ? hungry + 1 : 0;
      longestHunger = std::max(longestHunger, hungry);
      if (st->isStarving && !st->foodOnTheWay) {
        play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 0.5\n");
        ++barnTaps;
      }
    }
  }
  // A drag across the middle of the farm, `dx` pixels a step; how far the
  // camera went.
  float drag(float dx) {
    const platform::Vec3 before = camera().gameObject().position();
    using platform::InputAction;
    game().input().queue(InputAction::at(InputAction::Kind::PointerDown, {540, 1300}));
    play.sh("run 0.02\n");
    for (int i = 0; i < 20; ++i) {
      InputAction a;
      a.kind = InputAction::Kind::Drag;
      a.delta = {dx, 0};
      game().input().queue(a);
      play.sh("run 0.02\n");
    }
    game().input().queue(InputAction::at(InputAction::Kind::PointerUp, {540 + 20 * dx, 1300}));
    play.sh("run 2\n");
    return platform::Vec3::distance(before, camera().gameObject().position());
  }
};

TEST_F(PanelRounds, EveryPanelClosesBackToAFarmThatTakesTapsForHalfAnHour) {
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + kList +
          "/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought);
  const double startMoney = game().state().money();

  const PanelVisit visits[] = {
      {"station", "Farm/Istasyonlar/Istasyon1", kStationPanel, kStationPanel + "/Kapat"},
      {"desks", "Farm/YazarKasaAyarlayici", "Farm/KasiyerCanvas/KasiyerUi", "Farm/KasiyerCanvas/KasiyerUi/CloseBtn"},
      {"farm", "Farm/FarmerArea", "TarlaCanvas/FarmPanel", "TarlaCanvas/FarmPanel/Close"},
      {"purchase list", "Farm/MerkezUpgrades", kList, kList + "/Kapat"},
      {"car park", "Farm/Parkbina", "Farm/ParkReklamCanvas/ParkReklamUi", "Farm/ParkReklamCanvas/ParkReklamUi/CloseBtn"},
  };
  for (int round = 0; round < 9; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    playFor(180);
    for (const PanelVisit& v : visits) {
      SCOPED_TRACE(v.what);
      // The desks start beyond the first view: the player drags to each building.
      play.sh("pan " + v.building + "\ntap " + v.building + "\nrun 0.5\n");
      ASSERT_TRUE(game().state().panelOpen) << "the tap opened no panel";
      ASSERT_TRUE(shown(v.panel));
      play.sh("press " + v.close + "\nrun 2\n");
      ASSERT_FALSE(game().state().panelOpen);
      ASSERT_FALSE(camera().zoneFocused) << "the camera still looks at the building";
      ASSERT_FALSE(shown(v.panel));
    }
    // Back and forth, so the camera never rests against the farm's edge.
    ASSERT_GT(drag(round % 2 == 0 ? 15.0f : -15.0f), 1.0f) << "a drag moves the camera";
  }

  EXPECT_GT(barnTaps, 5);
  EXPECT_LT(longestHunger, 45) << "a carrier from the barn refills the hungry pen within its walk";
  EXPECT_GT(game().state().servedVisitorCount, 100);
  EXPECT_GT(game().state().money(), startMoney);
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

// The desks panel is reached by tapping the desk manager, whose canvas sits
// in the farm rather than at the root.
TEST(DesksPanelFocus, ATapFliesTheCameraToTheDesksAndClosingBringsItBack) {
  testing::ScriptedGame play{"bc-deskfocus", 2};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  Game& game = play.game();
  CameraHandler& cam = *CameraHandler::of(game);
  // The desks lie beyond the first view: the player drags to them first.
  play.sh("pan Farm/YazarKasaAyarlayici\n");
  const platform::Vec3 home = cam.gameObject().position();

  play.sh("tap Farm/YazarKasaAyarlayici\nrun 0.5\n");
  ASSERT_TRUE(game.state().panelOpen);
  EXPECT_TRUE(cam.zoneFocused);
  EXPECT_EQ(cam.targetPosition, game.findPath("Farm/YazarKasaAyarlayici/CameraNoktasi")->position());
  play.sh("run 2\n");
  EXPECT_LT(platform::Vec3::distance(cam.gameObject().position(), cam.targetPosition), 0.5f);

  play.sh("press Farm/KasiyerCanvas/KasiyerUi/CloseBtn\nrun 2\n");
  EXPECT_FALSE(game.state().panelOpen);
  EXPECT_FALSE(cam.zoneFocused);
  EXPECT_LT(platform::Vec3::distance(cam.gameObject().position(), home), 0.01f) << "back where the player was";
}

}  // namespace
}  // namespace bc
