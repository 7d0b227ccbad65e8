// What a player must be able to click once a panel is up: its close button,
// through the same hit test as the window. A panel whose close button lies
// under the top bar can be opened and never closed again.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScreenAim.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

struct PanelDoor {
  std::string building;  // tapped to open the panel
  std::string panel;
  std::string close;
};

TEST(PanelReach, EveryFarmPanelOpensByATapAndItsCloseButtonTakesAClick) {
  testing::ScriptedGame play{"bc-panelreach", 3};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(play.game().scenes().activeName(), "Bolum1");
  const PanelDoor doors[] = {
      {"Farm/MerkezUpgrades", "UpgradeCanvas/BuyStationList", "UpgradeCanvas/BuyStationList/Kapat"},
      {"Farm/FarmerArea", "TarlaCanvas/FarmPanel", "TarlaCanvas/FarmPanel/Close"},
      {"Farm/YazarKasaAyarlayici", "Farm/KasiyerCanvas/KasiyerUi", "Farm/KasiyerCanvas/KasiyerUi/CloseBtn"},
  };
  for (const PanelDoor& d : doors) {
    SCOPED_TRACE(d.panel);
    play.sh("pan " + d.building + "\ntap " + d.building + "\nrun 1\n");
    platform::GameObject* panel = play.game().findPath(d.panel);
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    platform::GameObject* close = play.game().findPath(d.close);
    ASSERT_NE(close, nullptr);
    const platform::ScreenAim aim = platform::ScreenAim::at(play.game(), *close);
    EXPECT_TRUE(aim.reaches()) << d.close << " is " << aim.describe();
    play.sh("press " + d.close + "\nrun 2\n");
    ASSERT_FALSE(play.game().panels().anyOpen());
  }
}

}  // namespace
}  // namespace bc
