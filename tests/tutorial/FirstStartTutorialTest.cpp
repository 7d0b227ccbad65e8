// A new player's first start, through taps only: the privacy notice, the
// consent screen, the language, and the eleven steps of the first-play
// tutorial, each done by tapping what the step points at. Then a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/SaveKeys.h"
#include "core/TutorialLocks.h"
#include "platform/SaveStore.h"
#include "tests/support/ScriptedGame.h"
#include "ui/CameraHandler.h"
#include "ui/FirstPlayTutorial.h"

namespace bc {
namespace {

using testing::ScriptedGame;

constexpr const char* kPrivacyAccept = "LanguagesCanvas/PrivacyPolicy/Prompt/Kutu/Accept";
constexpr const char* kAgree = "LanguagesCanvas/GDPR/Kutu/Agree";
constexpr const char* kEnglish = "LanguagesCanvas/LanguageChooseStart/Eng";

std::string guideButton(int text) {
  return "GuideCanvas/GuideArea/Kutu/GuideText" + std::to_string(text) + "/Tamam";
}

class FirstStartTutorial : public ::testing::Test {
 protected:
  ScriptedGame play{"bc-tutorial", 3, ScriptedGame::Tutorial::Play};

  Game& game() { return play.game(); }
  FirstPlayTutorial* tutorial() { return game().findObjectOfType<FirstPlayTutorial>(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // Through the first screens: notice accepted, personalised adverts left
  // off, English chosen.
  void firstScreens() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\n");
    ASSERT_TRUE(shown(kPrivacyAccept));
    EXPECT_EQ(game().time().timeScale, 0) << "the notice holds the game until it is answered";
    play.sh(std::string("tap ") + kPrivacyAccept + "\nrun 0.5\n");
    EXPECT_EQ(game().time().timeScale, 1);
    ASSERT_TRUE(shown(kAgree));
    play.sh(std::string("tap ") + kAgree + "\nrun 0.5\ntap " + kEnglish + "\nrun 4\n");
    ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  }
  // Taps what the tutorial's step points at, after checking it is `path`.
  void doStep(int stepDone, const std::string& path, double settle = 4) {
    FirstPlayTutorial* t = tutorial();
    ASSERT_TRUE(t) << "the tutorial ended before step " << stepDone + 1;
    ASSERT_EQ(t->step, stepDone);
    ASSERT_TRUE(t->target()) << "step " << stepDone + 1 << " points at nothing";
    EXPECT_EQ(t->target()->path(), path) << "step " << stepDone + 1;
    play.sh("tap " + path + "\nrun " + std::to_string(settle) + "\n");
    if (FirstPlayTutorial* after = tutorial()) {
      EXPECT_EQ(after->step, stepDone + 1) << path;
    }
  }
};

TEST_F(FirstStartTutorial, ANewPlayerIsLedThroughTheFarmOnceAndNeverAgain) {
  firstScreens();
  platform::SaveStore& save = game().save();
  EXPECT_TRUE(save.loadBool(keys::privacyAccepted));
  EXPECT_FALSE(save.loadBool(keys::adConsent));
  EXPECT_FALSE(game().ads().consent()) << "the advertising provider was told no";

  ASSERT_TRUE(tutorial());
  EXPECT_FALSE(shown("MainCanvas/TopBar"));
  EXPECT_FALSE(shown("CanvasPages"));
  EXPECT_TRUE(game().shared<TutorialLocks>().any());

  doStep(0, guideButton(1));
  doStep(1, "Farm/MerkezUpgrades", 1);
  doStep(2, "UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl", 1);
  EXPECT_EQ(game().state().openedStationCount, 1) << "the first zone was bought";
  doStep(3, "UpgradeCanvas/BuyStationList/Kapat", 6);
  doStep(4, guideButton(2), 1);
  doStep(5, guideButton(3), 5);
  doStep(6, "Farm/FarmerArea", 1);
  const std::int32_t capacity = save.loadInt(keys::baleCapacity);
  // Visitors of the first zone pay for the upgrade before long.
  for (int i = 0; i < 120 && game().state().money() < 400; ++i) play.sh("run 1\n");
  doStep(7, "TarlaCanvas/FarmPanel/Satinal/Button", 1);
  EXPECT_GT(save.loadInt(keys::baleCapacity), capacity) << "the field's capacity went up";
  doStep(8, "TarlaCanvas/FarmPanel/Close", 4);
  doStep(9, guideButton(4), 1);
  doStep(10, guideButton(5), 1);

  EXPECT_FALSE(tutorial()) << "the tutorial object is gone";
  EXPECT_FALSE(game().shared<TutorialLocks>().any());
  EXPECT_EQ(save.loadInt(keys::tutorialDone), 1);
  EXPECT_EQ(game().state().guideDone, 1);
  EXPECT_TRUE(shown("MainCanvas/TopBar"));
  EXPECT_TRUE(shown("CanvasPages"));
  EXPECT_FALSE(game().panels().anyOpen());
  for (const char* next : {"Farm/Parkbina/TutorialEndPointer", "Farm/Restoran/TutorialEndPointer"})
    EXPECT_TRUE(shown(next)) << "the last step points at " << next;
  play.sh("run 9\n");
  EXPECT_FALSE(game().findPath("Farm/Parkbina/TutorialEndPointer")) << "and the pointers go by themselves";
  // The farm takes taps again: the desk manager's office opens its panel.
  play.sh("pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 1\n");
  EXPECT_TRUE(game().panels().anyOpen()) << "the desks' panel opened after the tutorial";

  play.sh("restart\nrun 6\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  EXPECT_FALSE(tutorial()) << "the tutorial is never shown again";
  EXPECT_FALSE(game().findPath("GuideCanvas"));
  EXPECT_FALSE(game().shared<TutorialLocks>().any());
  EXPECT_FALSE(game().ads().consent());
}

// While a step points at one building, the others refuse taps, and the
// guide's text (which holds the panel flag like any panel) does not stop
// the camera from moving to the stage it shows.
TEST_F(FirstStartTutorial, LockedBuildingsRefuseTapsAndTheCameraMovesUnderTheGuideText) {
  firstScreens();
  doStep(0, guideButton(1));
  // The step points at the central building; the field and the barn beside
  // it show on screen too, and are held.
  for (const char* building : {"Farm/FarmerArea", "Farm/AlisverisSepeti"}) {
    play.sh(std::string("tap ") + building + "\nrun 1\n");
    EXPECT_FALSE(game().panels().anyOpen()) << building << " opened a panel during the tutorial";
    EXPECT_EQ(tutorial()->step, 1) << building;
  }
  doStep(1, "Farm/MerkezUpgrades", 1);
  doStep(2, "UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl", 1);
  doStep(3, "UpgradeCanvas/BuyStationList/Kapat", 0.4);
  ASSERT_TRUE(game().panels().anyOpen()) << "the guide's text holds the farm's taps";
  const platform::Vec3 goal = tutorial()->cameraPoints[1];
  auto distance = [&] {
    const platform::Vec3 d = CameraHandler::of(game())->gameObject().position() - goal;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  };
  const float before = distance();
  play.sh("run 3\n");
  EXPECT_LT(distance(), before * 0.2f) << "the camera went on to the visitors' stage under the text";
  EXPECT_TRUE(game().panels().anyOpen());
}

// A restart after the first zone was bought: the farm counts the tutorial as
// done, so it never comes back half-way, and nothing stays locked.
TEST_F(FirstStartTutorial, ARestartAfterTheFirstZoneEndsTheTutorial) {
  firstScreens();
  doStep(0, guideButton(1));
  doStep(1, "Farm/MerkezUpgrades", 1);
  doStep(2, "UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl", 1);
  play.sh("restart\nrun 6\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  EXPECT_FALSE(tutorial());
  EXPECT_EQ(game().state().guideDone, 1);
  EXPECT_FALSE(game().shared<TutorialLocks>().any());
  EXPECT_TRUE(shown("MainCanvas/TopBar"));
  play.sh("pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 1\n");
  EXPECT_TRUE(game().panels().anyOpen()) << "the desks' panel opens";
}

}  // namespace
}  // namespace bc
