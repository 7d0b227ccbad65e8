// The top bar follows the balances and keeps the fast-moving values on
// disk: every 25 s (money) and 35 s (visitors), and at once on pause and
// quit, so closing the game loses nothing.
#include <gtest/gtest.h>

#include "MainScreenRig.h"
#include "ui/TopCanvas.h"

namespace bc {
namespace {

using testing::MainScreenRig;

constexpr const char* kMoney = "MainCanvas/TopBar/Money/Text";
constexpr const char* kCrystal = "MainCanvas/TopBar/Crystal/Text";
constexpr const char* kVisitors = "MainCanvas/TopBar/Visitors/Text";
constexpr const char* kServed = "MainCanvas/TopBar/ServedLine/Served";
constexpr const char* kFarmName = "MainCanvas/TopBar/Entrance/FarmName";

TEST(TopBar, ShowsTheBalancesInShortFormAndTheCounters) {
  MainScreenRig rig;
  struct Case {
    double money;
    const char* shown;
  };
  // Short form from a million, two decimals, cut not rounded.
  for (const Case c : {Case{1500, "1,500"}, Case{999999, "999,999"}, Case{2567000, "2.56 M"}, Case{4e12, "4 T"}}) {
    rig.game->balances().setMoneyStores(c.money, 0);
    rig.game->balances().recompute();
    rig.frames(1);
    EXPECT_EQ(rig.text(kMoney), c.shown);
  }
  rig.game->balances().earnCrystals(7);
  rig.game->state().activeVisitorCount = 12;
  rig.game->state().servedVisitorCount = 3;
  rig.frames(1);
  EXPECT_EQ(rig.text(kCrystal), "7");
  EXPECT_EQ(rig.text(kVisitors), "12/0");  // nothing sets the farm's capacity
  EXPECT_EQ(rig.text(kServed), "3/0");     // nor, yet, the next age's target
}

TEST(TopBar, AnUnchangedBalanceIsNotWrittenAgain) {
  MainScreenRig rig;
  rig.game->balances().earnMoney(300, Income::Counted);
  rig.frames(1);
  ASSERT_EQ(rig.text(kMoney), "300");
  rig.at(kMoney)->getComponent<platform::Text>()->text = "untouched";
  rig.frames(5);
  EXPECT_EQ(rig.text(kMoney), "untouched");
  rig.game->balances().earnMoney(1, Income::Counted);
  rig.frames(1);
  EXPECT_EQ(rig.text(kMoney), "301");
}

TEST(TopBar, TheFarmsNameAndTheTargetAreReadAtStart) {
  MainScreenRig rig;
  rig.save().saveText("PlayerBusinessName", "Sunny Acres");
  rig.game->scenes().add("Main2", [&](platform::Engine&) {
    MainScreen::build(*rig.game);
    rig.game->findObjectOfType<TopCanvas>()->servedTargetSource = [] { return 150; };
  });
  rig.game->scenes().loadImmediate("Main2");
  rig.game->state().servedVisitorCount = 9;
  rig.frames(2);
  EXPECT_EQ(rig.text(kFarmName), "Sunny Acres");
  EXPECT_EQ(rig.text(kServed), "9/150");
  EXPECT_EQ(rig.text("MainCanvas/TopBar/Exit/ExitText"), "EXIT");
}

TEST(TopBar, SavesMoneyEvery25SecondsAndVisitorsEvery35) {
  MainScreenRig rig;
  auto& st = rig.game->state();
  rig.game->balances().earnMoney(1234, Income::Counted);
  rig.game->balances().gainReputation();
  st.issuedTicketCount = 17;
  st.lastFreeParkingSpaces = 6;
  rig.run(24.5);
  EXPECT_FALSE(rig.save().exists("Para")) << "nothing before the first period";
  EXPECT_FALSE(rig.save().exists("Soninsansayisi"));
  rig.run(1);
  EXPECT_EQ(rig.save().loadText("Para"), "1234");
  EXPECT_EQ(rig.save().loadText("SimdiyeKadarKazanilanPara"), "1234");
  EXPECT_EQ(rig.save().loadInt("SimdiyeKadarKesilenBilet"), 17);
  EXPECT_EQ(rig.save().loadText("Reputation"), "10");
  EXPECT_FALSE(rig.save().exists("Soninsansayisi"));
  rig.run(10);
  EXPECT_EQ(rig.save().loadInt("Soninsansayisi"), 6);

  // The period starts over at each save: 10.5 s into it, a change waits
  // until 25 s have passed since that save.
  rig.game->balances().earnMoney(1000, Income::Counted);
  rig.run(13);
  EXPECT_EQ(rig.save().loadText("Para"), "1234");
  rig.run(2);
  EXPECT_EQ(rig.save().loadText("Para"), "2234");
}

TEST(TopBar, AKilledGameLosesOnlyWhatNoSaveKept) {
  MainScreenRig rig;
  rig.run(26);  // the first periodic save, of an empty purse
  ASSERT_EQ(rig.save().loadText("Para"), "0");
  rig.game->balances().earnMoney(500, Income::Counted);
  rig.run(20);
  rig.relaunch();  // killed: no pause, no quit
  EXPECT_EQ(rig.save().loadText("Para"), "0") << "the 500 were only in memory";
}

TEST(TopBar, PauseAndQuitSaveAtOnce) {
  for (const bool quit : {false, true}) {
    MainScreenRig rig;
    rig.game->balances().earnMoney(777, Income::Counted);
    rig.game->state().lastFreeParkingSpaces = 4;
    rig.run(3);
    if (quit)
      rig.game->notifyQuit();
    else
      rig.game->notifyPause(true);
    rig.relaunch();
    EXPECT_EQ(rig.save().loadText("Para"), "777") << (quit ? "quit" : "pause");
    EXPECT_EQ(rig.save().loadInt("Soninsansayisi"), 4) << (quit ? "quit" : "pause");
  }
}

TEST(TopBar, TheCashHighlightLightsUpAndGoesOut) {
  MainScreenRig rig;
  platform::GameObject* glow = rig.at("MainCanvas/TopBar/Money/TopCashEffect");
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->activeSelf());
  TopCanvas::showCashHighlight(*rig.game);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_TRUE(rig.played(SoundManager::cashEarnedClip));
  rig.run(0.6);
  EXPECT_FALSE(glow->activeSelf());
}

}  // namespace
}  // namespace bc
