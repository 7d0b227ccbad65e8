// The guides a player meets once after the first-play tutorial, played on
// one farm through taps: the feeding guide when the barn first sends goods,
// the mine once 30 visitors were served and the first gem used on a pen,
// then a restart; a save that confirmed the feeding guide shows none; the
// second-zone hint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/OneOffGuideFlags.h"
#include "core/SaveKeys.h"
#include "facilities/MineGems.h"
#include "facilities/MineHook.h"
#include "facilities/OneOffGuides.h"
#include "platform/SaveStore.h"
#include "tests/support/ScriptedGame.h"
#include "ui/CameraHandler.h"

namespace bc {
namespace {

using testing::ScriptedGame;

const std::string kMine = "MadenCanvas/MadenUi";
const std::string kPanel = "UpgradeCanvas/UpgradeStationCanvas";
const std::string kGems = kPanel + "/EklentiSayfa/TasSecim/TaslarPage";
constexpr const char* kHint = "IpucuCanvas/ikincibolumguide";

std::string guideButton(int text) { return "TekliGuideCanvas/GuidePanel/Yazi" + std::to_string(text) + "/Tamam"; }

class OneOffGuidesPlay : public ::testing::Test {
 protected:
  Game& game() { return play.game(); }
  OneOffGuides* guides() { return game().findObjectOfType<OneOffGuides>(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // A new player's first screens, then (setup) a save past the first-play
  // tutorial with no zone bought, as a restart mid-way would leave it.
  void pastTheTutorial() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\n");
    play.sh(std::string("tap LanguagesCanvas/PrivacyPolicy/Prompt/Kutu/Accept\nrun 0.5\n") +
            "tap LanguagesCanvas/GDPR/Kutu/Agree\nrun 0.5\ntap LanguagesCanvas/LanguageChooseStart/Eng\nrun 4\n" +
            "save.set AllGuidesDone int 1\nrestart\nrun 5\n");
    ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  }
  // The farm's first zone, bought at the central building.
  void buyFirstZone() {
    play.sh("pan Farm/MerkezUpgrades\ntap Farm/MerkezUpgrades\nrun 1\n"
            "tap UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 1\n"
            "tap UpgradeCanvas/BuyStationList/Kapat\nrun 2\n");
    ASSERT_EQ(game().state().openedStationCount, 1);
  }
  // Until the first pen has eaten enough for the barn to have somewhere to send bales.
  void untilHungry() {
    AnimalStation* st = play.station(0);
    for (int i = 0; i < 240 && st->foodStock >= st->foodCapacity; ++i) play.sh("run 1\n");
    ASSERT_LT(st->foodStock, st->foodCapacity) << "the first pen never ate";
  }
  MineHook& hook() { return *game().findPath(kMine + "/Alan/Capa/Kanca")->getComponent<MineHook>(); }
  template <class Done>
  bool runUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      play.sh("run 0.0166667\n");
    }
    return done();
  }
  // Fires the hook as its swing passes 12 degrees going up: a crystal and
  // then a stone lie along that line.
  void fireAtTheStone() {
    for (int i = 0; i < 600; ++i) {
      const float before = hook().angleDegrees;
      play.sh("run 0.0166667\n");
      if (hook().angleDegrees > before && std::fabs(hook().angleDegrees - 12) < 0.6f) break;
    }
    play.sh("press " + kMine + "/Kaz\n");
  }
  // Whether the stone-use hand `i` (1..5) is the one shown.
  bool onlyHand(int i) {
    OneOffGuides* g = guides();
    for (int k = 0; k < 5; ++k) {
      platform::GameObject* h = g->stoneHands[static_cast<std::size_t>(k)];
      if (!h || h->activeInHierarchy() != (k == i - 1)) return false;
    }
    return true;
  }
  ScriptedGame play{"bc-guides", 5, ScriptedGame::Tutorial::Play};
};

TEST_F(OneOffGuidesPlay, EachGuideComesOnceThroughTheRealPanelsAndNeverAgain) {
  pastTheTutorial();
  buyFirstZone();
  ASSERT_TRUE(guides());
  play.sh("tap " + std::string(kHint) + "\nrun 1\n");  // out of the way; tested below
  untilHungry();
  EXPECT_FALSE(shown(guideButton(6)));

  play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 0.5\n");
  ASSERT_TRUE(shown(guideButton(6))) << "the barn's first goods bring the feeding guide";
  EXPECT_TRUE(game().panels().anyOpen()) << "the guide holds the farm's taps as a panel does";
  CameraHandler* cam = CameraHandler::of(game());
  ASSERT_TRUE(cam);
  EXPECT_FALSE(cam->enabled()) << "the guide has the camera";
  const platform::Vec3 before = cam->gameObject().position();
  play.sh("run 1\n");
  const platform::Vec3 after = cam->gameObject().position();
  EXPECT_GT((after - before).length(), 0.01f) << "the camera moves under the guide's text";
  // The text's shade takes a click meant for the barn below it.
  EXPECT_ANY_THROW(play.sh("tap Farm/AlisverisSepeti\n"));
  play.sh("run 1\n");
  EXPECT_TRUE(shown(guideButton(6)));

  play.sh("tap " + guideButton(6) + "\nrun 1\n");
  EXPECT_FALSE(shown(guideButton(6)));
  EXPECT_FALSE(game().panels().anyOpen());
  EXPECT_TRUE(cam->enabled());
  EXPECT_TRUE(game().save().exists(keys::feedGuideConfirmed));

  // The barn sends goods again: no guide.
  untilHungry();
  play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 2\n");
  EXPECT_FALSE(shown(guideButton(6)));
  EXPECT_FALSE(game().panels().anyOpen());

  // ---- the mine, once 30 visitors were served ----
  OneOffGuideFlags& flags = game().shared<OneOffGuideFlags>();
  game().state().servedVisitorCount = 30;  // setup: the served count the mine waits for
  ASSERT_TRUE(runUntil([&] { return shown(guideButton(7)); }, 5)) << "the mine's guide comes at 30 served";
  EXPECT_TRUE(game().panels().anyOpen());
  EXPECT_EQ(flags.rubyNext, 1) << "the first dig is promised a ruby";
  play.sh("tap " + guideButton(7) + "\nrun 1\n");
  EXPECT_FALSE(game().panels().anyOpen());
  EXPECT_TRUE(cam->enabled()) << "the camera is the player's while the guide waits for the dig";
  play.sh("pan Farm/Maden\ntap Farm/Maden\nrun 0.5\n");
  ASSERT_TRUE(shown(kMine)) << "the mine opens";
  const std::int32_t rights = game().state().mineStock.mineAttempts;
  fireAtTheStone();
  ASSERT_TRUE(runUntil([&] { return hook().holding; }, 2));
  play.sh("press " + kMine + "/Kaz\n");
  ASSERT_TRUE(runUntil([&] { return hook().atRest(); }, 4));
  EXPECT_EQ(MineGems::count(game().state(), 0), 1) << "the guide's dig finds the ruby";
  EXPECT_EQ(flags.mineBlocked, 1);
  play.sh("run 3\npress " + kMine + "/Sifirla\nrun 0.2\n");
  EXPECT_TRUE(guides()->mineCloseHand->activeInHierarchy()) << "the guide points at the mine's close button";
  play.sh("press " + kMine + "/Kaz\nrun 0.5\n");
  EXPECT_EQ(game().state().mineStock.mineAttempts, rights - 1) << "the hook waits for the guide";
  play.sh("press " + kMine + "/Kapat\nrun 0.5\n");

  // ---- the ruby, used on the pen the guide shows ----
  ASSERT_TRUE(runUntil([&] { return shown(guideButton(8)); }, 5)) << "the camera goes to the pen";
  platform::GameObject* pen = guides()->cowArea();
  ASSERT_TRUE(pen);
  play.sh("tap " + guideButton(8) + "\nrun 0.5\n");
  EXPECT_EQ(flags.stoneStage, 1);
  EXPECT_FALSE(guides()->mineCloseHand->activeInHierarchy());
  EXPECT_TRUE(shown(pen->path() + "/GuidePointer")) << "a pointer over the pen";
  play.sh("tap " + pen->path() + "\nrun 0.5\n");
  ASSERT_TRUE(shown(kPanel)) << "the pen's panel opened";
  EXPECT_FALSE(shown(pen->path() + "/GuidePointer"));
  struct Stage {
    std::string press;
    int stage;
  };
  const Stage stages[] = {{kPanel + "/SekmeEklenti", 2},
                          {kPanel + "/EklentiSayfa/TasSekme", 3},
                          {kGems + "/Satirlar/Satir0/Sec", 4},
                          {kGems + "/AreUSure/Evet", 5}};
  EXPECT_TRUE(onlyHand(1));
  for (const Stage& st : stages) {
    play.sh("press " + st.press + "\nrun 0.5\n");
    EXPECT_EQ(flags.stoneStage, st.stage) << st.press;
    EXPECT_TRUE(onlyHand(st.stage)) << "hand " << st.stage << " after " << st.press;
  }
  EXPECT_TRUE(pen->getComponent<AnimalStation>()->gemBonusActive) << "the ruby works on the pen";
  EXPECT_FALSE(shown(guideButton(9))) << "the last text waits for the panel to close";
  play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  ASSERT_TRUE(shown(guideButton(9)));
  play.sh("tap " + guideButton(9) + "\nrun 1\n");
  EXPECT_EQ(flags.stoneStage, 6);
  EXPECT_EQ(flags.rubyNext, 0);
  EXPECT_TRUE(onlyHand(0)) << "every hand is gone";
  EXPECT_FALSE(game().panels().anyOpen());
  // Opening the add-on page again leaves the guide at rest.
  play.sh("pan " + pen->path() + "\ntap " + pen->path() + "\nrun 0.5\npress " + kPanel + "/SekmeEklenti\nrun 0.3\n");
  EXPECT_EQ(flags.stoneStage, 6);
  EXPECT_TRUE(onlyHand(0));
  play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  EXPECT_FALSE(game().panels().anyOpen());

  play.sh("restart\nrun 6\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  EXPECT_FALSE(guides()) << "a farm whose player confirmed the feeding guide has none";
  EXPECT_FALSE(game().findPath("TekliGuides"));
  untilHungry();
  play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 2\n");
  EXPECT_FALSE(game().panels().anyOpen()) << "the barn's goods go out with no guide after a restart";
}

TEST_F(OneOffGuidesPlay, TheHintShowsPastTheTutorialUntilTappedOnce) {
  pastTheTutorial();
  EXPECT_FALSE(shown(kHint)) << "no zone yet: nothing to point the next one at";
  buyFirstZone();
  play.sh("run 1\n");
  ASSERT_TRUE(shown(kHint));
  play.sh("tap " + std::string(kHint) + "\nrun 1\n");
  EXPECT_FALSE(shown(kHint));
  EXPECT_EQ(game().save().loadInt(keys::secondZoneHintDone), 1);
  play.sh("restart\nrun 6\n");
  EXPECT_FALSE(shown(kHint)) << "dismissed for good";
}

// A save that confirmed the feeding guide in an earlier run, and a farm
// started past every guide (as tests and scripts start), have none.
TEST_F(OneOffGuidesPlay, ASaveThatConfirmedTheFeedingGuideShowsNone) {
  pastTheTutorial();
  ASSERT_TRUE(guides()) << "past the tutorial the guides wait for the barn";
  play.sh("save.set tiklandiYemGuide bool true\nrestart\nrun 5\n");
  EXPECT_FALSE(guides());
  EXPECT_FALSE(game().findPath("TekliGuides"));
  ScriptedGame skipped{"bc-guides-none", 5, ScriptedGame::Tutorial::Skip};
  skipped.sh("clock 2026-12-22T10:00:00Z\nrun 5\n");
  EXPECT_FALSE(skipped.game().findObjectOfType<OneOffGuides>());
  EXPECT_FALSE(skipped.game().findPath("IpucuCanvas"));
}

}  // namespace
}  // namespace bc
