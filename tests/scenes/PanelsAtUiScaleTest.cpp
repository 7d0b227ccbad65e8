// One farm played at the UI scales a player with a big screen picks: every
// panel the screen opens, from the page buttons and the farm's buildings,
// must lie inside the screen with all its buttons, and its close button must
// take the click, or a player who raised the scale is stuck in the panel.
// The same rounds at 1x first show that nothing there is resized.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facilities/MineEntrance.h"
#include "platform/ScreenAim.h"
#include "platform/ui/WidgetWalk.h"
#include "platform/ui/Widgets.h"
#include "scenes/SettingsBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

using platform::GameObject;
using platform::Rect;

struct PanelVisit {
  std::string what;
  std::string opens;   // how the player opens it, as a script
  std::string panel;
  std::string close;
  std::string waitFor = {};  // a button that comes and goes: the player waits for it
};

// A page button of the main screen, or a building of the farm the player
// drags into view first.
std::string page(const std::string& button) { return "tap CanvasPages/" + button + "\nrun 1\n"; }
std::string farm(const std::string& object) { return "pan " + object + "\nrun 1\ntap " + object + "\nrun 1\n"; }

bool under(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// What the screen shows of one open panel, as the window draws it.
struct PanelOnScreen : platform::WidgetWalk::Visitor {
  explicit PanelOnScreen(const GameObject& p) : panel(p) {}
  const GameObject& panel;
  std::vector<std::string> offScreen;  // the panel, or a button outside any list, not wholly on the screen
  std::vector<std::string> resized;   // any widget shrunk to fit
  bool found = false;
  void enter(const platform::WidgetVisit& v) override {
    if (!v.rect) return;
    if (v.zoom != 1) resized.push_back(v.object->path());  // anywhere on the screen
    if (!under(v.object, &panel)) return;
    const bool isPanel = v.object == &panel;
    found = found || isPanel;
    if (!isPanel && (v.clipped || !v.object->getComponent<platform::Button>())) return;
    const Rect c = v.canvas->canvasRect(), r = v.area;
    const float eps = 0.5f;
    if (r.x < c.x - eps || r.y < c.y - eps || r.x + r.w > c.x + c.w + eps || r.y + r.h > c.y + c.h + eps)
      offScreen.push_back(v.object->path());
  }
};

class PanelsAtUiScale : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-uiscale-panels", 11};
  Game& game() { return play.game(); }
  bool shown(const std::string& path) {
    GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }

  // Through the settings page, as a player changes it.
  void setUiScale(float want) {
    play.sh("tap CanvasPages/Row/Menu\nrun 0.5\n");
    const std::string menu = SettingsBuilder::kPanel;
    for (int i = 0; i < 8 && game().screen().uiScale != want; ++i)
      play.sh("press " + menu + (game().screen().uiScale < want ? "/ArayuzBuyut" : "/ArayuzKucult") + "\nrun 0.2\n");
    ASSERT_FLOAT_EQ(game().screen().uiScale, want);
    play.sh("press " + menu + "/Kapat\nrun 1\n");
    ASSERT_FALSE(game().state().panelOpen);
  }

  // Plays on, feeding the pen from the barn when it starves, until `done`.
  template <class Done>
  void playUntil(Done done, int seconds) {
    for (int s = 0; s < seconds && !done(); ++s) {
      play.sh("run 1\n");
      AnimalStation* st = play.station(0);
      if (st->isStarving && !st->foodOnTheWay) play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 0.5\n");
    }
  }

  void visit(const PanelVisit& v, bool atOne) {
    SCOPED_TRACE(v.what);
    if (!v.waitFor.empty()) {
      playUntil([&] { return shown(v.waitFor); }, 900);
      ASSERT_TRUE(shown(v.waitFor)) << v.waitFor << " never came";
    }
    play.sh(v.opens);
    ASSERT_TRUE(game().state().panelOpen) << "the tap opened no panel";
    GameObject* panel = game().findPath(v.panel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    PanelOnScreen seen(*panel);
    platform::WidgetWalk::walk(game(), seen);
    ASSERT_TRUE(seen.found) << "not drawn";
    for (const std::string& p : seen.offScreen) ADD_FAILURE() << p << " runs off the screen";
    if (atOne)
      for (const std::string& p : seen.resized) ADD_FAILURE() << p << " is resized at 1x";
    GameObject* close = game().findPath(v.close);
    ASSERT_NE(close, nullptr);
    const platform::ScreenAim aim = platform::ScreenAim::at(game(), *close);
    ASSERT_TRUE(aim.reaches()) << v.close << ": " << aim.describe();
    play.sh("press " + v.close + "\nrun 2\n");
    ASSERT_FALSE(panel->activeInHierarchy());
    ASSERT_FALSE(game().state().panelOpen) << "the close button left the panel open";
  }
};

TEST_F(PanelsAtUiScale, EveryPanelStaysOnScreenAndClosesAtEveryScale) {
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
          "/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought);
  // The mine opens once the farm has served its first visitors.
  playUntil([&] { return game().state().servedVisitorCount >= MineEntrance::kServedToOpen; }, 3600);
  ASSERT_GE(game().state().servedVisitorCount, MineEntrance::kServedToOpen);

  const std::string station = UpgradeBuilder::kPanel;
  const PanelVisit visits[] = {
      {"permanent upgrades", page("Row/Permanent"), "PermanentCanvas/PermanentPage", "PermanentCanvas/PermanentPage/Kapat"},
      {"exchange", page("Row/Exchange"), "ExchangeCanvas/Exchange", "ExchangeCanvas/Exchange/Kapat"},
      {"ages", page("Row/Ages"), "AgesCanvas/AgeGecisUi", "AgesCanvas/AgeGecisUi/Kapat"},
      {"barn", page("Row/Barn"), "TarlaCanvas/FarmPanel", "TarlaCanvas/FarmPanel/Close"},
      {"settings", page("Row/Menu"), SettingsBuilder::kPanel, std::string(SettingsBuilder::kPanel) + "/Kapat"},
      {"market list", page("Row/Market"), "MarketCanvas/HayvanKazanclari", "MarketCanvas/HayvanKazanclari/Kapat"},
      {"task chain", page("Row/Quests"), "GorevCanvas/GorevUi", "GorevCanvas/GorevUi/Kapat"},
      {"leaderboard", page("Row/Leaders"), "LeadersCanvas/Leaders", "LeadersCanvas/Leaders/Kapat"},
      {"cloud save", page("Row/Leaders") + "press LeadersCanvas/Leaders/Bulut\nrun 1\n", "CloudCanvas/CloudSave",
       "CloudCanvas/CloudSave/Kapat"},
      {"cash offer", page("Side/Cash"), "RewardAdsCanvas/RewardUi", "RewardAdsCanvas/RewardUi/MaybeLater",
       "CanvasPages/Side/Cash"},
      {"station", farm("Farm/Istasyonlar/Istasyon1"), station, station + "/Kapat"},
      {"purchase list", farm("Farm/MerkezUpgrades"), list, list + "/Kapat"},
      {"desks", farm("Farm/YazarKasaAyarlayici"), "Farm/KasiyerCanvas/KasiyerUi", "Farm/KasiyerCanvas/KasiyerUi/CloseBtn"},
      {"farm field", farm("Farm/FarmerArea"), "TarlaCanvas/FarmPanel", "TarlaCanvas/FarmPanel/Close"},
      {"car park", farm("Farm/Parkbina"), "Farm/ParkReklamCanvas/ParkReklamUi",
       "Farm/ParkReklamCanvas/ParkReklamUi/CloseBtn"},
      {"clinic", farm("Farm/Restoran"), "Farm/RestoranCanvas/RestoranUi", "Farm/RestoranCanvas/RestoranUi/Kapat"},
      {"mine", farm("Farm/Maden"), "MadenCanvas/MadenUi", "MadenCanvas/MadenUi/Kapat"},
      {"monument", farm("Farm/Eser1"), "EserCanvas/EserSatinAl1", "EserCanvas/EserSatinAl1/Kapat"},
      {"daily quests", farm("Farm/GunlukGorev"), "GunlukGorevCanvas/GunlukGorevUi",
       "GunlukGorevCanvas/GunlukGorevUi/Kapat"},
      {"statistics", "tap ReportsCanvas/IstatistikButon\nrun 1\n", "StatsCanvas/StaticsMerkez",
       "StatsCanvas/StaticsMerkez/Kapat"},
      // Two hours away from the game, then back: the earnings of the time away.
      {"offline earnings", "pause\nclock.advance 7200\nresume\nrun 3\n", "OfflineEarnings/OfflineUi",
       "OfflineEarnings/OfflineUi/Collect"},
  };

  for (float scale : {1.0f, 1.5f, 2.0f, 1.25f}) {
    SCOPED_TRACE("UI scale " + std::to_string(scale));
    setUiScale(scale);
    for (const PanelVisit& v : visits) {
      visit(v, scale == 1);
      if (HasFatalFailure()) return;
    }
    const std::int32_t served = game().state().servedVisitorCount;
    playUntil([] { return false; }, 120);
    EXPECT_GT(game().state().servedVisitorCount, served) << "the farm plays on between the rounds";
  }
}

}  // namespace
}  // namespace bc
