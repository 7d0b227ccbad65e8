// Opening, closing and pages of the shared upgrade panel.
#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::UpgradeFarm;

TEST(UpgradePanel, ClosingSavesTheCountsThenHides) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1000);
  UpgradeStationCanvas& p = f.openPanel(0);
  EXPECT_TRUE(f.state().panelOpen);
  // Both counts start at 1. One wait-time step makes 2 and two variety steps make 3, so the saved
  // total has to be 2 + 3 = 5.
  p.buyWaitTimeStep();
  p.buyVarietyStep();
  p.buyVarietyStep();
  EXPECT_EQ(f.savedInt("BolgeParaartiriciupgkac2"), 1);  // taps are counted on closing
  f.at(std::string(UpgradeBuilder::kPanel) + "/Kapat")->getComponent<platform::Button>()->click();
  // The click starts the closing animation at once. The counts are saved within the next 0.1 s,
  // and the panel is hidden later still.
  EXPECT_TRUE(p.ui.anim->getBool("close"));
  f.run(0.1);
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 2);
  EXPECT_EQ(f.savedInt("BolgeParaartiriciupgkac2"), 3);
  EXPECT_EQ(f.savedInt("GenelUpgradeToplami2"), 5);
  EXPECT_EQ(f.savedInt("EnCokUpgradeYapilanYer"), 3);
  EXPECT_EQ(f.state().highestVarietyUpgradeCount, 3);
  // The flag stays set until the panel is gone, and a building ignores taps while it is set, so
  // nothing can open over a closing panel.
  EXPECT_TRUE(f.state().panelOpen);  // still closing
  EXPECT_TRUE(p.gameObject().activeSelf());
  // 0.35 s after the click in all, by which time the panel must be hidden and the flag free.
  f.run(0.25);
  EXPECT_FALSE(f.state().panelOpen);
  EXPECT_FALSE(p.gameObject().activeSelf());
}

TEST(UpgradePanel, ReopenedForAnotherStationShowsThatStation) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.station(1).OpenStation();
  f.money(1e9);
  UpgradeStationCanvas& p = f.openPanel(0);
  // From 1 to 6 variety steps. The first station now differs from the second in variety and in
  // workers, so values carried over from one to the other would show.
  for (int k = 0; k < 5; ++k) p.buyVarietyStep();
  p.hireWorker();
  f.closePanel();
  f.openPanel(1);
  // p is still good here: the stations share one panel object, which is filled again for the
  // station that was tapped.
  EXPECT_EQ(p.station(), &f.station(1));
  EXPECT_EQ(p.varietySteps, 1);
  // The level is the sum of both counts, 1 + 1 for a station without upgrades.
  EXPECT_EQ(p.ui.level->text, "2");
  EXPECT_EQ(p.ui.stationName->text, "Rabbit");
  EXPECT_EQ(p.ui.animalPicture->sprite, "Animalicons/rabbit");
  // Rabbit pen, n = 3: 10 x (1 + 1 + 3) + 1; worker 16,000 x 2 x 1 x 10.
  EXPECT_DOUBLE_EQ(p.nextVarietyPrice, 51);
  EXPECT_DOUBLE_EQ(p.nextWorkerPrice, 320000);
  EXPECT_EQ(p.ui.workers->text, "Workers : <sprite index=0 tint=1><color=#FFC790><b>1/3</b></color>");
  // And back: the first station kept its own.
  f.closePanel();
  f.openPanel(0);
  EXPECT_EQ(p.varietySteps, 6);
  EXPECT_EQ(p.ui.workers->text, "Workers : <sprite index=0 tint=1><color=#FFC790><b>2/3</b></color>");
}

TEST(UpgradePanel, NothingIsBoughtBeforeTheStationsCountsAreLoaded) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1000);
  // Taps directly instead of using openPanel(), whose 0.15 s wait would run past the moment under
  // test.
  f->tapObject(&f.station(0).gameObject());
  f.run(0.04);  // the panel is up, its counts not yet read
  UpgradeStationCanvas& p = f.panel();
  ASSERT_TRUE(p.gameObject().activeSelf());
  ASSERT_FALSE(p.ready());
  p.buyWaitTimeStep();
  // Until ready() is true the panel does not hold this station's counts, so a step bought now
  // would be priced and counted from wrong numbers. The same call after loading costs 3 x (1 + 1 +
  // 2) + 1 = 13.
  EXPECT_EQ(f.state().money(), 1000);
  f.run(0.1);
  ASSERT_TRUE(p.ready());
  p.buyWaitTimeStep();
  EXPECT_EQ(f.state().money(), 1000 - 13);
}

TEST(UpgradePanel, PagesSwitch) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  UpgradeStationCanvas& p = f.openPanel(0);
  EXPECT_TRUE(p.ui.upgradePage->activeSelf());
  EXPECT_FALSE(p.ui.addonPage->activeSelf());
  EXPECT_EQ(p.ui.addonPageTab->text, "ADD-ONS");
  p.openAddonPage();
  EXPECT_FALSE(p.ui.upgradePage->activeSelf());
  EXPECT_TRUE(p.ui.addonPage->activeSelf());
  EXPECT_EQ(p.ui.yesText->text, "YES");
  p.openUpgradePage();
  EXPECT_TRUE(p.ui.upgradePage->activeSelf());
  // Reopening always starts on the upgrade page.
  p.openAddonPage();
  f.closePanel();
  f.openPanel(0);
  EXPECT_TRUE(p.ui.upgradePage->activeSelf());
  EXPECT_FALSE(p.ui.addonPage->activeSelf());
}

TEST(UpgradePanel, NoFoodWarningBlinksWhileThePenIsEmpty) {
  UpgradeFarm f;
  AnimalStation& st = f.station(0);
  st.OpenStation();
  UpgradeStationCanvas& p = f.openPanel(0);
  f.frame();
  EXPECT_FALSE(p.ui.noFoodWarning->activeSelf());
  st.foodStock = 0;
  // Tilts the sign on purpose, so that its return to upright in a hidden frame can be seen.
  p.ui.noFoodWarning->setLocalRotation(platform::Quat::euler(0, 0, 30));
  bool seen[2] = {false, false};
  bool last = p.ui.noFoodWarning->activeSelf();
  for (int k = 0; k < 6; ++k) {
    f.frame();
    const bool now = p.ui.noFoodWarning->activeSelf();
    // The sign has to change on every frame, so two equal states in a row fail here with the frame
    // number.
    EXPECT_NE(now, last) << "frame " << k;
    // The bool serves as the index: slot 0 records a hidden frame and slot 1 a shown one.
    seen[now] = true;
    last = now;
    if (!now) {
      EXPECT_EQ(p.ui.noFoodWarning->localRotation(), platform::Quat());
    }
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  st.foodStock = 4;
  f.frame();
  f.frame();
  EXPECT_FALSE(p.ui.noFoodWarning->activeSelf());
}

TEST(UpgradePanel, HiddenWhileCountsAreUnsavedStillWritesThem) {
  UpgradeFarm f;
  f.station(0).OpenStation();
  f.money(1000);
  UpgradeStationCanvas& p = f.openPanel(0);
  p.buyWaitTimeStep();
  // Switches the object off without the close button. The count must reach the save within this
  // very call, since no frame runs before the check.
  p.gameObject().setActive(false);
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 2);
  // Called while hidden (a script could), it sells nothing.
  const double left = f.state().money();
  // Each of the three would be refused for being hidden. The first two are affordable with the 987
  // left, so money is not what stops them.
  p.buyWaitTimeStep();
  p.buyVarietyStep();
  p.hireWorker();
  EXPECT_EQ(f.state().money(), left);
  // The refused calls must not mark the counts as changed either, or a later hide would write them
  // again.
  EXPECT_FALSE(p.unsavedCounts());
}

}  // namespace
}  // namespace bc
