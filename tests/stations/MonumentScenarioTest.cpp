// The monument played as a player plays it: a tap on its site opens the buy
// box, the unlock timer runs out, taps on the open monument open its panel,
// steps are bought by tap and by holding, a guided group is credited, and
// the farm still takes taps afterwards and keeps it all over a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/lib/ScriptRunner.h"
#include "core/NumberFormat.h"
#include "platform/SaveStore.h"
#include "scenes/MonumentBuilder.h"
#include "stations/Monument.h"
#include "stations/MonumentPanel.h"
#include "tests/support/ScriptedGame.h"
#include "visitors/TourGuide.h"

namespace bc {
namespace {

using testing::ScriptedGame;

const std::string kCanvas = MonumentBuilder::kCanvas;
const std::string kBox = kCanvas + "/EserSatinAl1";
const std::string kPanel = kCanvas + "/EserPanel1";

bool playUntil(ScriptedGame& play, double limit, const std::function<bool()>& done) {
  for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
    if (done()) return true;
    play.game().step(ScriptRunner::kFrame);
  }
  return done();
}

bool shown(Game& g, const std::string& path) {
  platform::GameObject* o = g.findPath(path);
  return o && o->activeInHierarchy();
}

Monument& monument(Game& g) { return *static_cast<Monument*>(g.componentsOfType(Monument::kTypeName, false).front()); }

TEST(MonumentScenario, BoughtUnlockedUpgradedAndCreditedThroughTaps) {
  ScriptedGame play{"bc-monument", 11};
  // Setup: two stations open and money to spend.
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
          "call @SahilEklentiler#0 OpenStation\ncall @SahilEklentiler#1 OpenStation\n"
          "save.set Para text \"100000\"\nrestart\nrun 7\n"
          "call @SahilEklentiler#0 YemVer 1000\ncall @SahilEklentiler#1 YemVer 1000\n");
  Game& g = play.game();
  ASSERT_EQ(g.state().openedStationCount, 2);

  // ---- the buy box: closed once, then bought ----
  play.sh("pan Farm/Eser1\nrun 1\ntap Farm/Eser1\nrun 0.3\n");
  ASSERT_TRUE(shown(g, kBox));
  EXPECT_EQ(play.text(kBox + "/Fiyat"), "20,000");
  play.sh("press " + kBox + "/Kapat\nrun 1\n");
  EXPECT_FALSE(shown(g, kBox));
  EXPECT_FALSE(g.state().panelOpen);
  play.sh("tap Farm/Eser1\nrun 0.3\n");
  ASSERT_TRUE(shown(g, kBox));
  const double before = g.state().money();
  play.sh("press " + kBox + "/SatinAl\nrun 1\n");
  EXPECT_FALSE(shown(g, kBox));
  EXPECT_FALSE(g.state().panelOpen);
  EXPECT_NEAR(g.state().money(), before - 20000, 1000) << "paid (visitors keep paying meanwhile)";
  EXPECT_EQ(g.save().loadInt("SatinAlinanBolge101"), 1);
  EXPECT_TRUE(shown(g, kCanvas + "/EserBekleme1/BolgeLocker1"));
  // Bought and behind its timer: a tap opens nothing.
  play.sh("tap Farm/Eser1\nrun 0.3\n");
  EXPECT_FALSE(g.state().panelOpen);

  // ---- the timer runs out ----
  play.sh("clock.advance 10\nrun 2\n");
  ASSERT_TRUE(g.findPath("Farm/BolgeControl1")) << "opened, under the name the guide looks for";
  EXPECT_FALSE(shown(g, kCanvas + "/EserBekleme1"));
  EXPECT_EQ(g.state().openedMonumentCount, 1);
  EXPECT_EQ(g.save().loadInt("AcilanToplamEser"), 1);
  EXPECT_EQ(g.state().openedStationCount, 2) << "a monument is no station";
  EXPECT_FALSE(g.save().exists("SatinAlinanBolge1") && g.save().exists("BolgeUnlocked1"));

  // ---- the panel: a tap, a hold, a variety step ----
  play.sh("pan Farm/BolgeControl1\nrun 1\ntap Farm/BolgeControl1\nrun 0.5\n");
  ASSERT_TRUE(shown(g, kPanel));
  Monument& m = monument(g);
  play.sh("press " + kPanel + "/Bekleme\nrun 0.1\n");
  EXPECT_NEAR(m.waitSeconds, 7.8f, 1e-5f);
  play.sh("down " + kPanel + "/Bekleme\nrun 0.5\n");
  // Mid-hold, every step is on disk already.
  EXPECT_LT(m.waitSeconds, 7.4f);
  EXPECT_FLOAT_EQ(g.save().loadFloat("BolgeManagerBeklemeSuresi101"), m.waitSeconds);
  EXPECT_DOUBLE_EQ(moneyFromText(g.save().loadText("Para")), g.state().money());
  play.sh("up " + kPanel + "/Bekleme\npress " + kPanel + "/Cesitlilik\nrun 0.2\n");
  EXPECT_EQ(m.varietyLevel, 1);
  const float wait = m.waitSeconds;
  play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  EXPECT_FALSE(shown(g, kPanel));
  EXPECT_FALSE(g.state().panelOpen);

  // The farm still takes taps: a station's panel opens and closes.
  const std::string pen = play.station(0)->gameObject().path();
  play.sh("pan " + pen + "\nrun 1\ntap " + pen + "\nrun 0.5\n");
  EXPECT_TRUE(g.state().panelOpen);
  play.sh("press UpgradeCanvas/UpgradeStationCanvas/Kapat\nrun 1\n");

  // ---- a guided group tours the stations and then the monument ----
  auto* guide = g.findPath("Farm/Rehber")->getComponent<TourGuide>();
  ASSERT_TRUE(playUntil(play, 200, [&] { return guide->touring && guide->groupSize() > 0; })) << "no tour";
  const int group = guide->groupSize();
  ASSERT_TRUE(playUntil(play, 200, [&] { return m.visitorsIn > 0; })) << "the group never reached the monument";
  EXPECT_EQ(m.visitorsIn, group);
  EXPECT_EQ(m.visitorsCredited, group);
  ASSERT_TRUE(playUntil(play, 120, [&] { return !guide->touring; })) << "the tour never ended";

  // ---- after a restart it is all there ----
  play.sh("restart\nrun 7\n");
  ASSERT_FALSE(play.game().componentsOfType(Monument::kTypeName, false).empty());
  Game& again = play.game();
  Monument& m2 = monument(again);
  EXPECT_TRUE(m2.open);
  EXPECT_TRUE(again.findPath("Farm/BolgeControl1"));
  EXPECT_FLOAT_EQ(m2.waitSeconds, wait);
  EXPECT_EQ(m2.varietyLevel, 1);
  EXPECT_EQ(again.state().openedMonumentCount, 1);
  play.sh("pan Farm/BolgeControl1\nrun 1\ntap Farm/BolgeControl1\nrun 0.5\n");
  EXPECT_TRUE(shown(again, kPanel));
  play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  EXPECT_FALSE(again.state().panelOpen);
}

}  // namespace
}  // namespace bc
