// The offer icons on their timers, and every kind of reward the reward
// manager grants, claimed through the panel.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "progression/OfferIconCountdown.h"
#include "tests/progression/RewardFarm.h"
#include "visitors/ShipManager.h"

namespace bc {
namespace {

using testing::RewardFarm;

// Held as a std::string so that the tests can append child paths such as "/Claim" with +. The
// tests below drive the game through script text: save.set changes a saved value, call starts an
// operation, press or tap works the panel, and run lets time pass so that the result can be read
// back.
const std::string kReward = RewardFarm::kReward;

// Each case boots its own farm and samples the three icons every tenth of a second for 160 s. That
// is long enough for the latest icon, the ship at about 145 s, and for the speed icon to come and
// go. The three refused cases each break one condition and must show no icon in the whole time.
TEST(OfferIcons, ComeOnTheirTimersOnlyForAFarmThatServesAndWantsThem) {
  struct Case {
    const char* what;
    bool zoneOpen;
    int guidesDone;  // read at boot only while no zone is open
    int served;
    int adsClosed;
    bool offered;
  };
  const Case cases[] = {
      {"three served", true, 1, 3, 0, true},
      {"two served", true, 1, 2, 0, false},
      {"tutorial not done", false, 0, 3, 0, false},
      {"offers switched off", true, 1, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardFarm f("bc-offer-icons", c.zoneOpen);
    // The constructor has already booted the farm, so the case's values go into the save and a
    // restart makes the game start again from them.
    f.play.sh("save.set HizmetverileninsanSayisi int " + std::to_string(c.served) + "\nsave.set Adsclose int " +
              std::to_string(c.adsClosed) + "\nsave.set AllGuidesDone int " + std::to_string(c.guidesDone) +
              "\nrestart\n");
    // Steps of 0.1 s, for at most 10 s, stop close to the moment the farm scene becomes active.
    // The tenths counted below start here, so a coarser wait would shift every measured time.
    for (int i = 0; i < 100 && f.game().scenes().activeName() != "Bolum1"; ++i) f.play.sh("run 0.1\n");
    ASSERT_EQ(f.game().scenes().activeName(), "Bolum1");
    // When each icon first showed and last hid, in seconds of the farm scene.
    std::map<std::string, double> shownAt, hiddenAt;
    for (int tenth = 1; tenth <= 1600; ++tenth) {
      f.play.sh("run 0.1\n");
      for (const char* icon : {"Ship", "Speed", "Cash"}) {
        const bool on = f.shown(std::string("CanvasPages/Side/") + icon);
        // Only the first appearance is recorded; a later one must not overwrite it.
        if (on && !shownAt.count(icon)) shownAt[icon] = tenth / 10.0;
        // An icon is also hidden before its first appearance, so a hide counts only once a show
        // has been recorded.
        if (!on && shownAt.count(icon) && !hiddenAt.count(icon)) hiddenAt[icon] = tenth / 10.0;
      }
    }
    if (!c.offered) {
      EXPECT_TRUE(shownAt.empty());
      continue;
    }
    // Speed from -20 to 85, cash from -10 to 125, ship from -40 to 105.
    ASSERT_EQ(shownAt.size(), 3u);
    // The time is the distance the timer runs: from -20 up to 85 is 105 s. The 0.3 s margin covers
    // the 0.1 s sampling and the wait for the scene.
    EXPECT_NEAR(shownAt["Speed"], 105, 0.3);
    EXPECT_NEAR(shownAt["Cash"], 135, 0.3);
    EXPECT_NEAR(shownAt["Ship"], 145, 0.3);
    // An icon left alone goes after 20 s.
    EXPECT_NEAR(hiddenAt["Speed"] - shownAt["Speed"], OfferIconCountdown::kShownSeconds, 0.3);
  }
}

// Taps the ship offer twice over its life: the first is claimed and must send exactly the crowd
// shown on the panel, the second is declined and must send the ship away. Both ways have to close
// the panel and clear panelOpen.
TEST(RewardPanel, TheShipOfferCallsTheShipWithTheCrowdItAnnounced) {
  RewardFarm f("bc-reward-ship");
  f.play.sh("save.set HizmetverileninsanSayisi int 3\nrestart\nrun 8\n");
  // The default limit of 200 s leaves room for the ship's 145 s timer.
  ASSERT_TRUE(f.waitFor("CanvasPages/Side/Ship"));
  f.play.sh("tap CanvasPages/Side/Ship\nrun 0.2\n");
  ASSERT_TRUE(f.shown(kReward));
  EXPECT_FALSE(f.shown("CanvasPages/Side/Ship")) << "the offer's icon goes while it is open";
  EXPECT_EQ(f.play.text(kReward + "/Title"), "CALL A CLOWN ARMY!");
  EXPECT_EQ(f.play.text(kReward + "/Claim/Label"), "Get Reward");
  EXPECT_EQ(f.play.text(kReward + "/MaybeLater/Label"), "Maybe Later");
  const std::string bonus = f.play.text(kReward + "/VisitorsBonus");
  ASSERT_EQ(bonus.substr(0, 1), "+");
  // Drops the leading plus sign, so "+24" becomes 24. The number differs between runs of the
  // offer, so the test keeps what was announced and compares the ship with it.
  const int crowd = std::stoi(bonus.substr(1));
  EXPECT_GE(crowd, 20);
  EXPECT_LE(crowd, 28);
  EXPECT_TRUE(f.shown(kReward + "/VisitorsVisual"));
  EXPECT_FALSE(f.shown(kReward + "/CashVisual"));

  auto* ship = f.game().findObjectOfType<ShipManager>();
  ASSERT_NE(ship, nullptr);
  // The second press comes before any time passes and must not disturb the first claim.
  f.play.sh("press " + kReward + "/Claim\npress " + kReward + "/Claim\nrun 0.1\n");
  EXPECT_EQ(ship->maxVisitors, crowd);
  EXPECT_TRUE(ship->ship->activeSelf()) << "the ship is on its way";
  EXPECT_TRUE(f.shown(kReward + "/Done"));
  // The Done mark stays up for a moment after the claim, so the panel is checked as closed only
  // after this wait.
  f.play.sh("run 1.5\n");
  EXPECT_FALSE(f.shown(kReward));
  EXPECT_FALSE(f.game().state().panelOpen);

  // The next offer, declined: the ship is sent away.
  ASSERT_TRUE(f.waitFor("CanvasPages/Side/Ship", 300));
  f.play.sh("tap CanvasPages/Side/Ship\nrun 0.2\npress " + kReward + "/MaybeLater\nrun 0.1\n");
  EXPECT_TRUE(ship->closing()) << "declining sends the ship away";
  f.play.sh("run 1\n");
  EXPECT_FALSE(f.shown(kReward));
  EXPECT_FALSE(f.game().state().panelOpen);
}

// The argument of VipOdul picks the reward: here 2 pays money and 1 pays crystals. Claim is
// pressed twice each time, and the exact differences show that an opening pays once: 3500, not
// 7000.
TEST(RewardPanel, TheVipEggPaysCrystalsOrMoneyOncePerOpening) {
  RewardFarm f("bc-reward-egg");
  // The VIP visitor opens the panel through its operation.
  const double money0 = f.money();
  const double earned0 = f.game().state().totalMoneyEarned;
  f.play.sh("call @RewardAdsManager VipOdul 2\nrun 0.2\n");
  ASSERT_TRUE(f.shown(kReward));
  EXPECT_EQ(f.play.text(kReward + "/Title"), "SURPRISE EGG!");
  EXPECT_EQ(f.play.text(kReward + "/CashBonus"), "+3,500") << "an earnings tally of 0 gives 3500";
  f.play.sh("press " + kReward + "/Claim\npress " + kReward + "/Claim\nrun 2\n");
  EXPECT_DOUBLE_EQ(f.money() - money0, 3500);
  EXPECT_DOUBLE_EQ(f.game().state().totalMoneyEarned - earned0, 3500) << "the egg's money counts as earned";
  EXPECT_EQ(f.newestInfo(), "$3,500 Earned");
  EXPECT_FALSE(f.game().state().panelOpen);

  const std::int32_t crystals0 = f.crystals();
  f.play.sh("call @RewardAdsManager VipOdul 1\nrun 0.2\n");
  ASSERT_TRUE(f.shown(kReward));
  EXPECT_TRUE(f.shown(kReward + "/CrystalVisual"));
  EXPECT_EQ(f.play.text(kReward + "/CashBonus"), "") << "one bonus text at a time";
  const int egg = std::stoi(f.play.text(kReward + "/CrystalBonus").substr(1));
  EXPECT_GE(egg, 10);
  EXPECT_LE(egg, 19);
  f.play.sh("press " + kReward + "/Claim\npress " + kReward + "/Claim\nrun 2\n");
  EXPECT_EQ(f.crystals() - crystals0, egg);
  // The crystals must reach the save as well as the running state.
  EXPECT_EQ(f.game().save().loadInt(keys::crystals), crystals0 + egg);
  EXPECT_EQ(f.newestInfo(), std::to_string(egg) + " Collected");

  // Dismissed: nothing granted.
  const double money1 = f.money();
  f.play.sh("call @RewardAdsManager VipOdul 3\nrun 0.2\npress " + kReward + "/MaybeLater\nrun 1\n");
  EXPECT_FALSE(f.shown(kReward));
  EXPECT_FALSE(f.game().state().panelOpen);
  EXPECT_DOUBLE_EQ(f.money(), money1);

  // Offers switched off: the VIP offers nothing.
  f.play.sh("save.set Adsclose int 1\ncall @RewardAdsManager VipOdul 2\nrun 0.2\n");
  // No restart follows the save.set above, so the switch has to take effect in the game already
  // running.
  EXPECT_FALSE(f.shown(kReward));
  EXPECT_FALSE(f.game().state().panelOpen);
}

TEST(RewardPanel, AnOpenOfferKeepsItsKindWhenTheOfflineDoubleIsClaimed) {
  RewardFarm f("bc-reward-kind");
  f.play.sh("call @RewardAdsManager VipOdul 2\nrun 0.2\n");
  ASSERT_TRUE(f.shown(kReward));
  // Away seven hours with the egg on screen: the welcome-back offer waits
  // for the screen.
  f.returnAfter("2026-12-23T00:00:00Z", "2026-12-23T07:00:00Z", "1000");
  EXPECT_FALSE(f.shown(RewardFarm::kOffline));
  // Read after the return, so that only what the claim adds is measured.
  double before = f.money();
  f.play.sh("press " + kReward + "/Claim\nrun 2\n");
  EXPECT_DOUBLE_EQ(f.money() - before, 3500) << "the egg pays the egg";
  ASSERT_TRUE(f.shown(RewardFarm::kOffline)) << "then the welcome-back panel comes";
  f.play.sh("run 10\n");
  // Read again so that neither the egg's 3500 nor anything from the ten seconds just played counts
  // towards the doubled payout.
  before = f.money();
  f.play.sh("press " + std::string(RewardFarm::kOffline) + "/Double\nrun 1\n");
  // Seven hours are 25200 s, so the single payout is 250 * 25200 * 1.5 + 100 = 9,450,100, and the
  // double is 18,900,200. Paying the egg's kind again would give 3500 instead.
  EXPECT_DOUBLE_EQ(f.money() - before, (250.0 * 25200 * 1.5 + 100) * 2);
  EXPECT_FALSE(f.game().state().panelOpen);
}

TEST(RewardPanel, TheMineRightIsOneMoreRightOnDisk) {
  RewardFarm f("bc-reward-mine");
  const std::int32_t rights = f.game().state().mineStock.mineAttempts;
  // No run follows, so the grant and its save must both be done when the call returns.
  f.play.sh("call @RewardAdsManager MadenHakkiOdul\n");
  EXPECT_EQ(f.game().state().mineStock.mineAttempts, rights + 1);
  EXPECT_EQ(f.game().save().loadInt(keys::mineAttempts), rights + 1);
  EXPECT_FALSE(f.game().state().panelOpen) << "granted without the reward panel";
}

}  // namespace
}  // namespace bc
