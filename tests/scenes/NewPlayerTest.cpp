// A new player's first farm, played only through taps, presses and holds on
// the scene's objects and buttons: buy the first station from the central
// building, let it earn, feed it from the barn when it starves, upgrade it by
// tap and by hold, hire a worker and buy the second station. After a
// relaunch every purchase is still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stations/AnimalStation.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

constexpr const char* kList = "UpgradeCanvas/BuyStationList";
constexpr const char* kPanel = "UpgradeCanvas/UpgradeStationCanvas";

class NewPlayer : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-newplayer", 8};

  void sh(const std::string& script) { play.sh(script); }
  std::string text(const std::string& path) { return play.text(path); }
  Game& game() { return play.game(); }
  AnimalStation* station(int i) { return play.station(i); }

  int barnTaps = 0;
  int longestHunger = 0;  // seconds a pen stayed empty, at worst
  // Runs, tapping the barn whenever a pen has gone hungry.
  void playFor(int seconds) {
    std::vector<int> hungry(8, 0);
    for (int s = 0; s < seconds; ++s) {
      sh("run 1\n");
      for (int i = 0; i < 8; ++i) {
        AnimalStation* st = station(i);
        hungry[i] = st->isBought && st->foodStock == 0 ? hungry[i] + 1 : 0;
        longestHunger = std::max(longestHunger, hungry[i]);
        if (st->isBought && st->isStarving && !st->foodOnTheWay) {
          sh("tap Farm/AlisverisSepeti\nrun 0.5\n");
          ++barnTaps;
        }
      }
    }
  }
};

TEST_F(NewPlayer, GrowsAFarmThroughTheScreenAndKeepsIt) {
  sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  const double start = game().state().money();

  // The central building's list: only the first row can be bought, for 20.
  sh("tap Farm/MerkezUpgrades\nrun 0.5\n");
  EXPECT_EQ(text(std::string(kList) + "/Satirlar/Satir1/Fiyat"), "<sprite index=0 tint=1>20");
  sh(std::string("press ") + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\n");
  EXPECT_TRUE(station(0)->isBought);
  EXPECT_DOUBLE_EQ(game().state().money(), start - 20);
  // The next row shows its price at once.
  EXPECT_EQ(text(std::string(kList) + "/Satirlar/Satir2/Fiyat"), "<sprite index=0 tint=1>16,000");
  sh(std::string("press ") + kList + "/Kapat\nrun 0.5\n");
  EXPECT_FALSE(game().state().panelOpen);

  // Let it earn, and feed it from the barn whenever it runs out of food.
  playFor(420);
  EXPECT_GT(barnTaps, 0) << "seven minutes empty the pen at least once";
  EXPECT_LT(longestHunger, 45) << "a carrier from the barn refills a hungry pen within its walk";
  EXPECT_GT(game().state().servedVisitorCount, 10);
  EXPECT_GT(game().state().money(), start);

  // Upgrades: one wait-time step by tap, variety steps by holding the button.
  const float before = station(0)->processSeconds;
  const float varietyBefore = station(0)->varietyFactor;
  sh("tap Farm/Istasyonlar/Istasyon1\nrun 0.5\n");
  ASSERT_TRUE(game().state().panelOpen);
  sh(std::string("press ") + kPanel + "/UpgSayfa/Bekleme/Buton\nrun 0.2\n");
  EXPECT_LT(station(0)->processSeconds, before);
  sh(std::string("down ") + kPanel + "/UpgSayfa/Cesitlilik/Buton\nrun 0.5\nup " + kPanel +
     "/UpgSayfa/Cesitlilik/Buton\nrun 0.3\n");
  EXPECT_GE(station(0)->varietyFactor, varietyBefore + 2) << "holding repeats the purchase";
  sh(std::string("press ") + kPanel + "/Kapat\nrun 0.5\n");

  // Savings for the bigger purchases: the player comes back with money in
  // the bank (written as a relaunch with a richer save, not as play).
  sh("save.set Para text \"60000\"\nrestart\nrun 7\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  sh("tap Farm/Istasyonlar/Istasyon1\nrun 0.5\n");
  sh(std::string("press ") + kPanel + "/UpgSayfa/Hire/Buton\nrun 0.2\n");
  EXPECT_EQ(station(0)->workerCount, 2);
  // The camera flies back from the pen and settles before the next tap counts.
  sh(std::string("press ") + kPanel + "/Kapat\nrun 2\n");
  sh("tap Farm/MerkezUpgrades\nrun 0.5\n");
  sh(std::string("press ") + kList + "/Satirlar/Satir2/SatinAl\nrun 0.5\n");
  EXPECT_TRUE(station(1)->isBought);
  sh(std::string("press ") + kList + "/Kapat\nrun 0.5\n");
  const float keptProcessSeconds = station(0)->processSeconds, variety = station(0)->varietyFactor;
  const double money = game().state().money();

  // A relaunch keeps every purchase.
  sh("restart\nrun 7\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  EXPECT_TRUE(station(0)->isBought);
  EXPECT_TRUE(station(1)->isBought);
  EXPECT_FLOAT_EQ(station(0)->processSeconds, keptProcessSeconds);
  EXPECT_FLOAT_EQ(station(0)->varietyFactor, variety);
  EXPECT_EQ(station(0)->workerCount, 2);
  EXPECT_EQ(game().state().openedStationCount, 2);
  EXPECT_NEAR(game().state().money(), money, 200) << "only what the farm earned since";
}

}  // namespace
}  // namespace bc
