// The mine played as a player plays it: taps on the farm and presses on the
// panel's buttons, the hook fired at a chosen point of its swing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/SaveKeys.h"
#include "facilities/MineGems.h"
#include "facilities/MineHook.h"
#include "facilities/MinePanel.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/GemStonesPageBuilder.h"
#include "scenes/MineBuilder.h"
#include "scenes/SceneWidgets.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

const std::string kPanel = MineBuilder::kPanel;
const std::string kHook = kPanel + "/Alan/Capa/Kanca";
// Along the hook's line at 12 degrees lie a crystal and, further down, a stone.
constexpr float kCrystalAndStone = 12;

class Mine {
 public:
  explicit Mine(std::uint32_t seed, const char* folder = "bc-mine") : play(folder, seed) {}
  testing::ScriptedGame play;

  Game& game() { return play.game(); }
  MineHook& hook() { return *game().findPath(kHook)->getComponent<MineHook>(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  std::int32_t rights() { return game().state().mineStock.mineAttempts; }
  std::int32_t gems(int use) { return MineGems::count(game().state(), use); }
  int gemsTotal() {
    int n = 0;
    for (int k = 0; k < MineGems::kKinds; ++k) n += gems(k);
    return n;
  }
  void start() { play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"); }
  void openMine() { play.sh("pan Farm/Maden\ntap Farm/Maden\nrun 0.5\n"); }
  void frame() { play.sh("run 0.0166667\n"); }
  // Waits for the swing to pass `degrees` on its way up, then fires.
  void fireAt(float degrees) {
    for (int i = 0; i < 600; ++i) {
      const float before = hook().angleDegrees;
      frame();
      const float now = hook().angleDegrees;
      if (now > before && std::fabs(now - degrees) < 0.6f) break;
    }
    ASSERT_NEAR(hook().angleDegrees, degrees, 0.6f);
    play.sh("press " + kPanel + "/Kaz\n");
  }
  template <class Done>
  bool runUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  // The one gem kind whose count rose since `before` (by use index), or -1.
  int wonSince(const std::array<std::int32_t, MineGems::kKinds>& before) {
    int won = -1;
    for (int k = 0; k < MineGems::kKinds; ++k)
      if (gems(k) == before[static_cast<std::size_t>(k)] + 1) won = k;
    return won;
  }
  std::array<std::int32_t, MineGems::kKinds> counts() {
    std::array<std::int32_t, MineGems::kKinds> c{};
    for (int k = 0; k < MineGems::kKinds; ++k) c[static_cast<std::size_t>(k)] = gems(k);
    return c;
  }
};

TEST(MineScenario, AShotWinsACrystalAndAGemAnEmptyShotWinsNothingAndTheFarmStillTakesTaps) {
  Mine m{7};
  m.start();
  Game& g = m.game();

  // In the first age the mine stays shut until 30 visitors have been served.
  m.openMine();
  EXPECT_FALSE(g.state().panelOpen);
  EXPECT_FALSE(m.shown(kPanel));
  g.state().servedVisitorCount = 30;  // setup: a farm that has served its first visitors
  m.play.sh("run 1\n");
  m.openMine();
  ASSERT_TRUE(g.state().panelOpen);
  ASSERT_TRUE(m.shown(kPanel));
  EXPECT_EQ(m.rights(), 5);
  // The first right's half hour runs from the farm's first start.
  EXPECT_EQ(m.play.text(kPanel + "/Sure").substr(0, 3), "29:");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(m.shown(kPanel + "/Hak" + std::to_string(i)));

  // ---- a shot along the line of a crystal and a stone ----
  const std::int32_t crystals = g.state().crystal();
  const auto before = m.counts();
  m.fireAt(kCrystalAndStone);
  EXPECT_TRUE(m.hook().fired);
  EXPECT_EQ(m.rights(), 4) << "the right is spent when the hook is fired";
  EXPECT_EQ(g.save().loadInt(keys::mineAttempts), 4);
  EXPECT_FALSE(m.shown(kPanel + "/Hak4"));
  EXPECT_FALSE(m.shown(kPanel + "/Kapat")) << "no closing with the hook out";

  // Too early to pull back: the hook keeps sinking.
  m.play.sh("run 0.5\npress " + kPanel + "/Kaz\n");
  EXPECT_TRUE(m.hook().fired);
  EXPECT_FALSE(m.hook().pullingBack);

  ASSERT_TRUE(m.runUntil([&] { return m.hook().holding; }, 2)) << "the hook reaches the stone on its line";
  EXPECT_EQ(g.state().crystal(), crystals + 2) << "the crystal on the way pays at once";
  EXPECT_EQ(g.save().loadInt(keys::crystals), crystals + 2);
  EXPECT_TRUE(m.shown(kHook + "/Tas")) << "the hook carries the stone";
  EXPECT_TRUE(m.shown(kPanel + "/Ifade1"));
  const float heldAt = m.hook().height;
  m.play.sh("run 0.5\n");
  EXPECT_EQ(m.hook().height, heldAt) << "a hook holding a stone stops sinking";

  m.play.sh("press " + kPanel + "/Kaz\n");
  ASSERT_TRUE(m.runUntil([&] { return m.hook().atRest(); }, 4));
  const int won = m.wonSince(before);
  ASSERT_NE(won, -1) << "the stone became one gem";
  EXPECT_EQ(m.gemsTotal(), 1);
  EXPECT_EQ(g.save().loadInt(MineGems::kind(won).saveKey), 1);
  EXPECT_TRUE(m.shown(kPanel + "/KutuAcik/Odul_" + std::string(MineGems::kind(won).name)));
  m.play.sh("run 3\n");
  ASSERT_TRUE(m.shown(kPanel + "/Sifirla"));
  m.play.sh("press " + kPanel + "/Sifirla\nrun 0.2\n");
  EXPECT_FALSE(m.shown(kPanel + "/KutuAcik"));
  EXPECT_TRUE(m.shown(kPanel + "/Kapat"));

  // The owned-gems page shows it.
  m.play.sh("press " + kPanel + "/Sahip\nrun 0.2\n");
  ASSERT_TRUE(m.shown(kPanel + "/Sahipolduklarim"));
  EXPECT_EQ(m.play.text(kPanel + "/Sahipolduklarim/Satir_" + std::string(MineGems::kind(won).name) + "/Kac"), "1");
  m.play.sh("press " + kPanel + "/Sahipolduklarim/Kapat\nrun 0.2\n");
  EXPECT_FALSE(m.shown(kPanel + "/Sahipolduklarim"));

  // ---- the same line again: its crystal and stone are gone, the hook comes back empty ----
  m.fireAt(kCrystalAndStone);
  ASSERT_TRUE(m.runUntil([&] { return m.hook().height <= MineHook::kBottom; }, 3));
  m.frame();
  EXPECT_FALSE(m.hook().holding);
  EXPECT_TRUE(m.shown(kPanel + "/Ifade2")) << "at the bottom the hint asks for the pull";
  m.play.sh("press " + kPanel + "/Kaz\n");
  ASSERT_TRUE(m.runUntil([&] { return m.hook().atRest(); }, 4));
  EXPECT_TRUE(m.shown(kPanel + "/Ifade0")) << "an empty pull says so";
  EXPECT_EQ(m.gemsTotal(), 1);
  EXPECT_EQ(g.state().crystal(), crystals + 2);
  EXPECT_EQ(m.rights(), 3);

  // ---- closing gives the farm back ----
  m.play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  EXPECT_FALSE(g.state().panelOpen);
  EXPECT_FALSE(m.shown(kPanel));
  m.play.sh("pan Farm/FarmerArea\ntap Farm/FarmerArea\nrun 0.5\n");
  ASSERT_TRUE(g.state().panelOpen) << "the farm panel opens after the mine's closed";
  EXPECT_TRUE(m.shown("TarlaCanvas/FarmPanel"));
  m.play.sh("press TarlaCanvas/FarmPanel/Close\nrun 1\n");
  EXPECT_FALSE(g.state().panelOpen);

  // ---- opening again: the field is whole again, rights come with the clock ----
  m.openMine();
  ASSERT_TRUE(m.shown(kPanel));
  int hidden = 0;
  for (platform::GameObject* c : g.findPath(kPanel + "/Alan")->children())
    if ((c->name() == "tas" || c->name() == "crystalmaden") && !c->activeSelf()) ++hidden;
  EXPECT_EQ(hidden, 0) << "every stone and crystal taken is back";
  m.play.sh("clock.advance 1860\nrun 1.2\n");
  EXPECT_EQ(m.rights(), 4) << "half an hour brought one right while the panel was open";
  const std::string afterAward = m.play.text(kPanel + "/Sure");
  EXPECT_TRUE(afterAward == "30:00" || afterAward == "29:59") << afterAward;
  m.play.sh("clock 2026-12-22T09:00:00Z\nrun 1.2\n");
  EXPECT_EQ(m.rights(), 4) << "a clock set back takes nothing and gives nothing";
  const std::string afterBack = m.play.text(kPanel + "/Sure");
  EXPECT_TRUE(afterBack == "30:00" || afterBack == "29:59") << "the countdown starts again: " << afterBack;
  m.play.sh("press " + kPanel + "/Kapat\nrun 1\n");

  // ---- a restart keeps rights and gems ----
  m.play.sh("restart\nrun 5\n");
  EXPECT_EQ(m.rights(), 4);
  EXPECT_EQ(m.gems(won), 1);

  // ---- with no rights the hook stays put; the reward's extra right frees it ----
  m.play.sh("save.set MadenHakki int 0\nrestart\nrun 5\n");
  m.game().state().servedVisitorCount = 30;  // setup, as above: this run loaded none served
  m.openMine();
  ASSERT_TRUE(m.shown(kPanel));
  EXPECT_TRUE(m.shown(kPanel + "/HakKalmadi"));
  m.play.sh("press " + kPanel + "/Kaz\nrun 1\n");
  EXPECT_FALSE(m.hook().fired);
  EXPECT_EQ(m.rights(), 0);
  m.play.sh("call " + kPanel + " MadenUi::Reklamizle\nrun 0.2\n");
  EXPECT_EQ(m.rights(), 1);
  EXPECT_FALSE(m.shown(kPanel + "/HakKalmadi"));
  m.play.sh("press " + kPanel + "/Kaz\nrun 0.2\n");
  EXPECT_TRUE(m.hook().fired);
  EXPECT_EQ(m.rights(), 0);
}

// Where the hook goes depends only on when it is fired, and the gem drawn on
// the game's seed: the same game played twice wins the same things.
TEST(MineScenario, TheSameShotUnderTheSameSeedWinsTheSameGem) {
  int won[2] = {-1, -1};
  std::int32_t crystals[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    Mine m{11, run == 0 ? "bc-mine-a" : "bc-mine-b"};
    m.start();
    m.game().state().servedVisitorCount = 30;
    m.openMine();
    ASSERT_TRUE(m.shown(kPanel));
    const auto before = m.counts();
    const std::int32_t c0 = m.game().state().crystal();
    m.fireAt(kCrystalAndStone);
    ASSERT_TRUE(m.runUntil([&] { return m.hook().holding; }, 2));
    m.play.sh("press " + kPanel + "/Kaz\n");
    ASSERT_TRUE(m.runUntil([&] { return m.hook().atRest(); }, 4));
    won[run] = m.wonSince(before);
    crystals[run] = m.game().state().crystal() - c0;
    m.play.sh("run 3\npress " + kPanel + "/Sifirla\npress " + kPanel + "/Kapat\nrun 1\n");
  }
  EXPECT_NE(won[0], -1);
  EXPECT_EQ(won[0], won[1]);
  EXPECT_EQ(crystals[0], 2);
  EXPECT_EQ(crystals[1], 2);
}

// From the mine to a station: the gem won is put to work through the gems
// page (here on a canvas of the test's own, above the station panel, until
// the panel's add-on page carries it) and ends after ten minutes.
TEST(MineScenario, AGemWonInTheMineWorksOnAStationForTenMinutes) {
  Mine m{5, "bc-mine-gem"};
  m.start();
  Game& g = m.game();
  const std::string list = UpgradeBuilder::kList;
  m.play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
            "/Kapat\nrun 2\n");
  AnimalStation* st = m.play.station(0);
  ASSERT_TRUE(st->isBought);

  g.state().servedVisitorCount = 30;  // setup
  m.openMine();
  const auto before = m.counts();
  m.fireAt(kCrystalAndStone);
  ASSERT_TRUE(m.runUntil([&] { return m.hook().holding; }, 2));
  m.play.sh("press " + kPanel + "/Kaz\n");
  ASSERT_TRUE(m.runUntil([&] { return m.hook().atRest(); }, 4));
  const int won = m.wonSince(before);
  ASSERT_NE(won, -1);
  m.play.sh("run 3\npress " + kPanel + "/Sifirla\npress " + kPanel + "/Kapat\nrun 1\n");

  // The station's panel, its add-on page, the gems tab: as a player goes.
  const std::string panel = UpgradeBuilder::kPanel;
  const std::string page = panel + "/EklentiSayfa/TasSecim/TaslarPage";
  m.play.sh("pan Farm/Istasyonlar/Istasyon1\ntap Farm/Istasyonlar/Istasyon1\nrun 0.5\n");
  ASSERT_TRUE(g.state().panelOpen) << "the station's panel is open";
  m.play.sh("press " + panel + "/SekmeEklenti\nrun 0.3\npress " + panel + "/EklentiSayfa/TasSekme\n");
  m.play.sh("run 0.5\n");
  const double earnings = st->earningsPerService();
  const float seconds = st->currentProcessSeconds();
  m.play.sh("press " + page + "/Satirlar/Satir" + std::to_string(won) + "/Sec\nrun 0.1\npress " + page +
            "/AreUSure/Evet\nrun 0.1\n");
  ASSERT_TRUE(st->gemBonusActive);
  EXPECT_EQ(m.gems(won), 0) << "the gem is spent";
  const MineGems::Kind& k = MineGems::kind(won);
  EXPECT_NEAR(st->earningsPerService(), earnings * k.earnings, earnings * 1e-6);
  EXPECT_NEAR(st->currentProcessSeconds(), seconds * 2.0f / (k.speed + 1.0f), 1e-4);
  EXPECT_EQ(m.play.text(page + "/Satirlar/Satir" + std::to_string(won) + "/Kullaniliyor/Sure"), "10:00");

  m.play.sh("run 60\n");
  EXPECT_EQ(m.play.text(page + "/Satirlar/Satir" + std::to_string(won) + "/Kullaniliyor/Sure"), "09:00");
  m.play.sh("clock.advance 540\nrun 1.2\n");
  EXPECT_FALSE(st->gemBonusActive) << "ten minutes on, the gem has done its work";
  EXPECT_NEAR(st->earningsPerService(), earnings, earnings * 1e-6);
  m.play.sh(std::string("press ") + UpgradeBuilder::kPanel + "/Kapat\nrun 1\n");
  EXPECT_FALSE(g.state().panelOpen);
}

}  // namespace
}  // namespace bc
