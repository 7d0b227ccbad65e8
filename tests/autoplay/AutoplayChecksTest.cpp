// The autoplay player's checks: each one stops the run on the fault it is
// there for, and stays quiet on a farm that merely plays.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/lib/AutoplayChecks.h"
#include "app/lib/AutoplayFailure.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "scenes/GameFactory.h"
#include "app/lib/ScriptRunner.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

// The first check failure within `seconds`, or "" when every check held.
std::string firstFailure(Game& game, AutoplayChecks& checks, int seconds, const std::function<void(int)>& eachSecond) {
  try {
    for (int s = 1; s <= seconds; ++s) {
      if (eachSecond) eachSecond(s);
      checks.everySecond(s);
    }
  } catch (const AutoplayFailure& e) {
    return e.what();
  }
  (void)game;
  return "";
}

struct StateCase {
  const char* what;
  std::function<void(Game&)> setup;
  std::function<void(Game&, int)> eachSecond;  // the game's own doings, once a second
  int seconds;
  const char* failure;  // part of the message, "" when the checks must hold
};

TEST(AutoplayChecks, BalancesSavesAndVisitorCountsStopTheRunWhenTheyDisagree) {
  const StateCase cases[] = {
      {"money saved by the top bar every 25 s",
       [](Game& g) {
         g.save().saveText(keys::money, "100");
         g.balances().loadMoney(100);
       },
       [](Game& g, int s) {
         g.balances().earnMoney(5, Income::Counted);
         if (s % 25 == 0) g.balances().saveMoney();
       },
       120, ""},
      {"money earned and never saved",
       [](Game& g) {
         g.save().saveText(keys::money, "100");
         g.balances().loadMoney(100);
       },
       [](Game& g, int) { g.balances().earnMoney(5, Income::Counted); }, 120, "the save has held money 100"},
      {"crystals saved at once", [](Game& g) { g.balances().earnCrystals(7); }, {}, 5, ""},
      {"crystals the save does not hold", [](Game& g) { g.save().saveInt(keys::crystals, 5); }, {}, 5,
       "the save holds 5 crystals, the game 0"},
      {"visitors who left unserved, a few",
       [](Game& g) {
         g.state().issuedTicketCount = 40;
         g.state().servedVisitorCount = 30;
       },
       {}, 5, ""},
      {"visitors lost by the game",
       [](Game& g) {
         g.state().issuedTicketCount = 100;
         g.state().servedVisitorCount = 10;
       },
       {}, 5, "do not add up (90 unaccounted, at most 30)"},
      {"more served than ever came",
       [](Game& g) {
         g.state().issuedTicketCount = 10;
         g.state().servedVisitorCount = 11;
       },
       {}, 5, "do not add up"},
      {"visitors counted on the farm who are not there",
       [](Game& g) {
         g.state().issuedTicketCount = 3;
         g.state().activeVisitorCount = 3;
       },
       {}, 5, "3 visitors are counted on the farm but only 0 are there"},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir("bc-autoplay-checks");
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir.path;
    auto game = GameFactory::make(o);
    c.setup(*game);
    AutoplayChecks checks(*game);
    const std::string failure = firstFailure(*game, checks, c.seconds, [&](int s) {
      if (c.eachSecond) c.eachSecond(*game, s);
    });
    if (std::string(c.failure).empty()) {
      EXPECT_EQ(failure, "");
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
  }
}

// A new farm with its first station bought, through the script interface.
void firstStation(testing::ScriptedGame& play) {
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 0.5\n"
          "press UpgradeCanvas/BuyStationList/Kapat\nrun 2\n");
}

TEST(AutoplayChecks, AFarmWhosePenStarvesUnfedIsStoppedAsAStuckQueue) {
  testing::ScriptedGame play{"bc-autoplay-starve", 1};
  firstStation(play);
  ASSERT_TRUE(play.station(0)->isBought);
  AutoplayChecks checks(play.game());
  std::string failure;
  int second = 0;
  try {
    // Nobody taps the barn: the pen empties and its visitors wait for good.
    for (second = 1; second <= 30 * 60; ++second) {
      play.sh("run 1\n");
      checks.everySecond(second);
    }
  } catch (const AutoplayFailure& e) {
    failure = e.what();
  }
  EXPECT_NE(failure.find("a queue is stuck"), std::string::npos) << failure;
  EXPECT_TRUE(play.station(0)->isStarving) << "stuck because the pen starved";
  EXPECT_GT(second, AutoplayChecks::kFrozenSeconds) << "not before the queue has waited for minutes";
}

TEST(AutoplayChecks, APanelHiddenWithoutClosingIsCaughtByTheGameAndStopsTheRun) {
  // The script runner itself, not ScriptedGame: that one fails every test
  // whose game ends with a broken panel invariant, as this one must.
  testing::TempDir dir("bc-autoplay-panel");
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path;
  std::ostringstream out;
  ScriptRunner runner(o, out);
  auto sh = [&](const std::string& script) { runner.run(ScriptRunner::parse(script, "play"), "play"); };
  sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
     "tap Farm/MerkezUpgrades\nrun 0.5\npress UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 0.5\n"
     "press UpgradeCanvas/BuyStationList/Kapat\nrun 2\ntap Farm/Istasyonlar/Istasyon1\nrun 1\n");
  Game& game = runner.game();
  ASSERT_TRUE(game.panels().anyOpen());
  AutoplayChecks checks(game);
  EXPECT_NO_THROW(checks.everySecond(1)) << "an open station panel with its camera focus is how it should be";
  // A closing path that hides the panel and forgets the owner: the farm
  // would refuse every tap from now on.
  game.findPath("UpgradeCanvas/UpgradeStationCanvas")->setActive(false);
  sh("run 2\n");
  try {
    checks.everySecond(3);
    ADD_FAILURE() << "the checks let a farm that refuses taps go on";
  } catch (const AutoplayFailure& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("panel invariant: the panel-open flag stayed up"), std::string::npos) << what;
    EXPECT_NE(what.find("UpgradeStationCanvas"), std::string::npos) << what;
  }
  EXPECT_EQ(game.panels().invariantBreakCount(), 2u) << "the flag and the camera's focus both outlived it";
}

}  // namespace
}  // namespace bc
