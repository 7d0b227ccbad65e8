// A player with crystals on the first farm: opens the exchange from the main
// screen, takes both offers at the farm's own earnings tally, is refused
// once the crystals run short, closes it and goes on tapping the farm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Lang.h"
#include "core/ShortScaleText.h"
#include "platform/ui/Widgets.h"
#include "progression/CurrencyExchange.h"
#include "scenes/ExchangeBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

const std::string kPanel = ExchangeBuilder::kPanel;
const std::string kList = UpgradeBuilder::kList;

class ExchangeScenario : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-exchange", 7};
  Game& game() { return play.game(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // Money the exchange paid in the last step: what else came in during it
  // (desks, the clinic) counts as earned money; the exchange's does not.
  struct Wallet {
    double money, earned;
    int crystals;
  };
  Wallet wallet() { return {game().state().money(), game().state().totalMoneyEarned, game().state().crystal()}; }
  static double paid(const Wallet& before, const Wallet& after) {
    return (after.money - before.money) - (after.earned - before.earned);
  }
};

TEST_F(ExchangeScenario, BothOffersPayTheFarmsTalliesThenTooFewCrystalsAreRefusedAndTheFarmTakesTapsAgain) {
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + kList +
          "/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought);
  // Crystals from elsewhere; the next start loads them.
  play.sh("save.set CRYSTAL int 560\nrestart\nrun 8\n");
  ASSERT_EQ(game().state().crystal(), 560);
  const double tally = play.station(0)->earningsPerService();
  ASSERT_GT(tally, 0);
  const NumberFormat format = game().lang().numberFormat();
  const std::string small = "$" + ShortScaleText::formatAmount(15 * tally, 2, 1e6, format);
  const std::string large = "$" + ShortScaleText::formatAmount(120 * tally, 2, 1e6, format);

  // Opened before the summary's first round of this start: the panel has it
  // add the farm up at once rather than offer nothing.
  ASSERT_EQ(game().state().earningsTally, 0);
  play.sh("tap CanvasPages/Row/Exchange\nrun 1.2\n");
  EXPECT_EQ(play.text(kPanel + "/Teklif1/Miktar"), small);
  play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  ASSERT_FALSE(game().state().panelOpen);

  // The earnings summary adds the farm up every 30 s.
  play.sh("run 31\n");
  ASSERT_DOUBLE_EQ(game().state().earningsTally, tally);

  play.sh("tap CanvasPages/Row/Exchange\nrun 0.5\n");
  ASSERT_TRUE(shown(kPanel));
  EXPECT_FALSE(shown(kPanel + "/Teklif1/Miktar")) << "no amount before this opening's is known";
  play.sh("run 0.7\n");
  EXPECT_EQ(play.text(kPanel + "/Teklif1/Miktar"), small);
  EXPECT_EQ(play.text(kPanel + "/Teklif2/Miktar"), large);

  Wallet before = wallet();
  play.sh("press " + kPanel + "/Teklif2/Degistir\n");
  Wallet after = wallet();
  EXPECT_EQ(after.crystals, 140);
  EXPECT_NEAR(paid(before, after), 120 * tally, 1e-9 * after.money);

  before = after;
  play.sh("press " + kPanel + "/Teklif1/Degistir\n");
  after = wallet();
  EXPECT_EQ(after.crystals, 70);
  EXPECT_NEAR(paid(before, after), 15 * tally, 1e-9 * after.money);

  // Exactly 70 left: the price itself is not enough.
  play.sh("run 0.2\n");
  for (const char* offer : {"/Teklif1/Degistir", "/Teklif2/Degistir"}) {
    EXPECT_FALSE(game().findPath(kPanel + offer)->getComponent<platform::Button>()->interactable) << offer;
    before = wallet();
    play.sh("press " + kPanel + offer + "\n");
    EXPECT_EQ(wallet().crystals, 70) << offer;
    EXPECT_NEAR(paid(before, wallet()), 0, 1e-9 * before.money) << offer;
  }

  play.sh("press " + kPanel + "/Kapat\nrun 1\n");
  EXPECT_FALSE(game().state().panelOpen);
  EXPECT_FALSE(shown(kPanel));
  // Back on the farm: the central building and the pen answer taps.
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\n");
  EXPECT_TRUE(shown(kList));
  play.sh("press " + kList + "/Kapat\nrun 2\ntap Farm/Istasyonlar/Istasyon1\nrun 0.5\n");
  EXPECT_TRUE(shown(UpgradeBuilder::kPanel));
  play.sh("press " + std::string(UpgradeBuilder::kPanel) + "/Kapat\nrun 2\n");
  EXPECT_FALSE(game().state().panelOpen);

  // What the player ended with is what the next start loads.
  play.sh("restart\nrun 8\n");
  EXPECT_EQ(game().state().crystal(), 70);
}

}  // namespace
}  // namespace bc
