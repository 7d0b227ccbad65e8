// The crystal exchange on the main screen: what each offer pays for the
// farm's earnings tally, when it refuses, that nothing can be taken before
// this opening's amounts are known, and that crystals and money reach the
// disk in one commit.
#include <gtest/gtest.h>

#include <string>

#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/CurrencyExchange.h"
#include "scenes/ExchangeBuilder.h"
#include "tests/mainscreen/MainScreenRig.h"
#include "tests/save/FaultyDisk.h"
#include "tests/support/ScreenClicks.h"

namespace bc {
namespace {

using testing::MainScreenRig;
using testing::ScreenClicks;
using Offer = CurrencyExchange::OfferIndex;

const std::string kPanel = ExchangeBuilder::kPanel;

std::string offerPath(Offer o) { return kPanel + (o == CurrencyExchange::Small ? "/Teklif1" : "/Teklif2"); }

class ExchangeRig {
 public:
  explicit ExchangeRig(std::string vfs = {}) : rig(std::move(vfs)) {}

  Game& game() { return *rig.game; }
  CurrencyExchange& exchange() { return *rig.at(kPanel)->getComponent<CurrencyExchange>(); }
  void giveCrystals(int n) { game().balances().earnCrystals(n); }
  // Opens the panel with the main screen's button, as a player does.
  void open() {
    ASSERT_TRUE(ScreenClicks::click(game(), "CanvasPages/Row/Exchange"));
    rig.frames(1);
    ASSERT_TRUE(rig.at(kPanel)->activeSelf());
  }
  void openAndWait() {
    open();
    rig.run(CurrencyExchange::kAmountDelay + 0.1);
  }
  void close() {
    ASSERT_TRUE(ScreenClicks::click(game(), kPanel + "/Kapat"));
    rig.run(0.5);
  }
  // A click on the offer's button where the player would click it.
  void press(Offer o) {
    ASSERT_TRUE(ScreenClicks::click(game(), offerPath(o) + "/Degistir"));
    rig.frames(1);
  }
  bool interactable(Offer o) {
    return rig.at(offerPath(o) + "/Degistir")->getComponent<platform::Button>()->interactable;
  }
  bool shown(const std::string& path) { return rig.at(path)->activeInHierarchy(); }

  MainScreenRig rig;
};

TEST(Exchange, EachOfferPaysItsTalliesOnlyForMoreCrystalsThanItsPrice) {
  struct Case {
    const char* name;
    int crystals;
    double tally;
    Offer offer;
    bool pays;
    int crystalsAfter;
    double moneyGained;
  };
  constexpr Offer S = CurrencyExchange::Small, L = CurrencyExchange::Large;
  const Case cases[] = {
      {"SmallWithOneToSpare", 71, 1000, S, true, 1, 15000},
      {"SmallWithExactlyItsPrice", 70, 1000, S, false, 70, 0},
      {"LargeWithOneToSpare", 421, 1000, L, true, 1, 120000},
      {"LargeWithExactlyItsPrice", 420, 1000, L, false, 420, 0},
      {"LargeWithEnoughOnlyForSmall", 71, 1000, L, false, 71, 0},
      {"NothingEarnedYet", 1000, 0, S, false, 1000, 0},
      {"SmallAmountOfNine", 1000, 0.6, S, false, 1000, 0},
      {"AmountJustAboveTen", 1000, 0.7, S, true, 930, 10.5},
      // The small offer would pay 7.5, the large 60: the large one stands alone.
      {"LargeWhileSmallIsTooLittle", 900, 0.5, L, true, 480, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeRig x;
    x.giveCrystals(c.crystals);
    x.game().state().earningsTally = c.tally;
    x.openAndWait();
    EXPECT_EQ(x.interactable(c.offer), c.pays);
    const double before = x.game().state().money();
    x.rig.audio().clear();
    x.press(c.offer);
    // The operation checks for itself, whatever the button showed.
    if (!c.pays) {
      EXPECT_FALSE(x.exchange().exchange(c.offer));
    }
    EXPECT_EQ(x.game().state().crystal(), c.crystalsAfter);
    EXPECT_DOUBLE_EQ(x.game().state().money() - before, c.moneyGained);
    EXPECT_EQ(x.rig.played(SoundManager::cashEarnedClip), c.pays);
    // What is on disk matches what the player sees.
    EXPECT_EQ(x.rig.save().loadInt(keys::crystals), c.crystalsAfter);
    if (c.pays) {
      EXPECT_EQ(x.rig.save().loadText(keys::money), moneyToText(x.game().state().money()));
    }
    EXPECT_DOUBLE_EQ(x.game().state().totalMoneyEarned, 0) << "bought money is not earned money";
  }
}

TEST(Exchange, ShowsTheAmountsInShortFormASecondAfterOpening) {
  struct Case {
    double tally;
    const char* small;
    const char* large;
  };
  const Case cases[] = {
      {1000, "$15,000", "$120,000"},
      {123456.78, "$1.85 M", "$14.81 M"},
      {2.5e9, "$37.5 B", "$300 B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.small);
    ExchangeRig x;
    x.game().state().earningsTally = c.tally;
    x.open();
    for (const Offer o : {CurrencyExchange::Small, CurrencyExchange::Large}) {
      EXPECT_FALSE(x.shown(offerPath(o) + "/Miktar"));
      EXPECT_TRUE(x.shown(offerPath(o) + "/Yukleniyor"));
    }
    EXPECT_EQ(x.rig.text(kPanel + "/Baslik"), "EXCHANGE");
    EXPECT_EQ(x.rig.text(offerPath(CurrencyExchange::Small) + "/Baslik"), "15 MINUTES OF MONEY!");
    EXPECT_EQ(x.rig.text(offerPath(CurrencyExchange::Large) + "/Baslik"), "2 HOURS OF MONEY!");
    x.rig.run(CurrencyExchange::kAmountDelay + 0.1);
    EXPECT_EQ(x.rig.text(offerPath(CurrencyExchange::Small) + "/Miktar"), c.small);
    EXPECT_EQ(x.rig.text(offerPath(CurrencyExchange::Large) + "/Miktar"), c.large);
    for (const Offer o : {CurrencyExchange::Small, CurrencyExchange::Large}) {
      EXPECT_TRUE(x.shown(offerPath(o) + "/Miktar"));
      EXPECT_FALSE(x.shown(offerPath(o) + "/Yukleniyor"));
    }
  }
  // Too little for the small offer, enough for the large one: each shows by
  // its own amount.
  {
    ExchangeRig x;
    x.giveCrystals(5000);
    x.game().state().earningsTally = 0.5;
    x.openAndWait();
    EXPECT_TRUE(x.shown(offerPath(CurrencyExchange::Small) + "/Yukleniyor"));
    EXPECT_FALSE(x.interactable(CurrencyExchange::Small));
    EXPECT_EQ(x.rig.text(offerPath(CurrencyExchange::Large) + "/Miktar"), "$60");
    EXPECT_TRUE(x.interactable(CurrencyExchange::Large));
  }
  // With nothing earned the signs stay and neither offer can be taken.
  ExchangeRig x;
  x.giveCrystals(5000);
  x.openAndWait();
  EXPECT_TRUE(x.shown(offerPath(CurrencyExchange::Small) + "/Yukleniyor"));
  EXPECT_FALSE(x.shown(offerPath(CurrencyExchange::Large) + "/Miktar"));
  EXPECT_FALSE(x.interactable(CurrencyExchange::Small));
  EXPECT_FALSE(x.interactable(CurrencyExchange::Large));
}

TEST(Exchange, InTheFirstSecondOfAnOpeningNothingIsPaidNotEvenWhatTheLastOpeningOffered) {
  ExchangeRig x;
  x.giveCrystals(1000);
  x.game().state().earningsTally = 1000;
  x.openAndWait();
  x.close();
  ASSERT_FALSE(x.game().state().panelOpen);

  // The farm earns twice as much now; the old offer must not be taken.
  x.game().state().earningsTally = 2000;
  x.open();
  const double before = x.game().state().money();
  EXPECT_FALSE(x.interactable(CurrencyExchange::Small));
  EXPECT_FALSE(x.exchange().exchange(CurrencyExchange::Small));
  EXPECT_FALSE(x.exchange().exchange(CurrencyExchange::Large));
  EXPECT_EQ(x.game().state().crystal(), 1000);
  EXPECT_EQ(x.game().state().money(), before);

  x.rig.run(CurrencyExchange::kAmountDelay + 0.1);
  x.press(CurrencyExchange::Small);
  EXPECT_EQ(x.game().state().crystal(), 930);
  EXPECT_DOUBLE_EQ(x.game().state().money() - before, 30000);
}

TEST(Exchange, AnExchangeShowsItsLineAndCashAndTheCloseFreesTheFarm) {
  ExchangeRig x;
  x.giveCrystals(500);
  x.game().state().earningsTally = 1000;
  x.openAndWait();
  x.press(CurrencyExchange::Large);
  EXPECT_EQ(x.rig.text("MainCanvas/Infos/infobox/Text"), "$120,000 Earned");
  EXPECT_TRUE(x.rig.at("MainCanvas/CanvasEffects/CashEffect")->activeSelf());
  // 80 crystals left: the large offer is gone, the small one still there.
  x.rig.frames(1);
  EXPECT_FALSE(x.interactable(CurrencyExchange::Large));
  EXPECT_TRUE(x.interactable(CurrencyExchange::Small));

  x.rig.audio().clear();
  ASSERT_TRUE(ScreenClicks::click(x.game(), kPanel + "/Kapat"));
  x.rig.frames(1);
  EXPECT_TRUE(x.rig.played(SoundManager::closeClip));
  // While it closes, a press that slips through buys nothing.
  EXPECT_FALSE(x.exchange().exchange(CurrencyExchange::Small));
  x.rig.run(CurrencyExchange::kCloseDelay - 0.05);
  EXPECT_TRUE(x.game().state().panelOpen);
  x.rig.run(0.1);
  EXPECT_FALSE(x.game().state().panelOpen);
  EXPECT_FALSE(x.rig.at(kPanel)->activeSelf());
  EXPECT_EQ(x.game().state().crystal(), 80);
}

TEST(Exchange, TheCrystalsAndTheMoneyGoToDiskInOneCommit) {
  platform::testing::FaultyDisk disk("bc_exchange_disk");
  ExchangeRig x(disk.name());
  x.giveCrystals(500);
  x.game().state().earningsTally = 1000;
  x.openAndWait();
  const int commits = disk.logSyncs();
  x.press(CurrencyExchange::Small);
  ASSERT_EQ(x.game().state().crystal(), 430);
  EXPECT_EQ(disk.logSyncs() - commits, 1);

  // Killed right after: the save holds both halves.
  const double money = x.game().state().money();
  x.rig.relaunch();
  EXPECT_EQ(x.rig.save().loadInt(keys::crystals), 430);
  EXPECT_EQ(x.rig.save().loadText(keys::money), moneyToText(money));
}

}  // namespace
}  // namespace bc
