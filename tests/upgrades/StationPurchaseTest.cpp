// Buying stations from the central building: strictly in order, at their price.
#include <gtest/gtest.h>

#include <string>

#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::UpgradeFarm;

// Tag in front of a price text. The amount follows with no space and with commas between
// thousands, as in 16,000.
const std::string kSprite = "<sprite index=0 tint=1>";

// A null object reads as hidden, and so does one whose parent is off. The button overload below
// looks at the button's own flag alone, so it can answer true for a button in a closed list.
bool shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
bool shown(const platform::Button* b) { return b && b->gameObject().activeSelf(); }

// With nothing bought, row 0 is the next in order. Rows 1 to 7 have to show the question mark and
// no price, although 250 is on hand.
TEST(StationPurchase, FreshFarmOffersOnlyTheFirstRowAtTwenty) {
  UpgradeFarm f;
  f.money(250);
  f.centralBuilding().Open();
  f.run(0.1);
  ASSERT_TRUE(shown(f.list()));
  f.frame();
  BuyStationCanvas& first = f.row(0);
  EXPECT_EQ(first.shownPrice, 20);
  EXPECT_EQ(first.ui.price->text, kSprite + "20");
  EXPECT_EQ(first.ui.subtitle->text, "Available to buy");
  EXPECT_EQ(first.ui.name->text, "Chicken");
  EXPECT_EQ(first.ui.icon->sprite, "Animalicons/chicken");
  EXPECT_TRUE(shown(first.ui.buy));
  // 250 covers the price of 20, so the button has to be pressable as well as visible.
  EXPECT_TRUE(first.ui.buy->interactable);
  EXPECT_FALSE(shown(first.ui.questionMark));
  for (int j = 1; j < 8; ++j) {
    SCOPED_TRACE(j);
    BuyStationCanvas& r = f.row(j);
    EXPECT_FALSE(shown(r.ui.buy));
    EXPECT_TRUE(shown(r.ui.questionMark));
    EXPECT_EQ(r.ui.subtitle->text, "Required conditions for this barn are not met.");
    EXPECT_EQ(r.ui.price->text, "");  // only the next row shows a price
  }
  // The sixth child of a row is its question mark.
  EXPECT_EQ(f.row(3).gameObject().child(5), f.row(3).ui.questionMark);
}

TEST(StationPurchase, RowsOutOfTurnBuyNothing) {
  UpgradeFarm f;
  // Far more than the prices of rows 1 and 5, so a refusal can come from the order and not from
  // the money.
  f.money(1e9);
  // Called directly, as a script could: rows 1 and 5 are not next.
  f.row(1).buyNow();
  // Row 1 is one step too early and row 5 several. Both go straight to buyNow(), past the hidden
  // buttons.
  f.row(5).buyNow();
  EXPECT_FALSE(f.station(1).isBought);
  EXPECT_FALSE(f.station(5).isBought);
  EXPECT_EQ(f.state().money(), 1e9);
  EXPECT_EQ(f.state().openedStationCount, 0);
  // A bought row cannot be bought again.
  f.row(0).buyNow();
  // Taken after the first purchase, so the comparison below sees just what a second one would
  // charge.
  const double left = f.state().money();
  // At 0 the count makes row 0 look next in order again, and money is plentiful. Neither order nor
  // price can then stop the second purchase, so the refusal must rest on the station being bought
  // already.
  f.state().openedStationCount = 0;  // even if the count were wrong
  f.row(0).buyNow();
  EXPECT_EQ(f.state().money(), left);
}

TEST(StationPurchase, TooLittleMoneyBuysNothing) {
  UpgradeFarm f;
  // Half a unit below the price of 20: an affordability check that rounded 19.5 up would let the
  // purchase through.
  f.money(19.5);
  // Before the list was ever shown, as a script could call it.
  f.row(0).buyNow();
  EXPECT_FALSE(f.station(0).isBought);
  f.centralBuilding().Open();
  f.run(0.1);
  EXPECT_FALSE(f.row(0).ui.buy->interactable);
  // Two ways in: the click has to stop at the disabled button, while buyNow() goes past the button
  // and has to check the money itself.
  f.row(0).ui.buy->click();
  f.row(0).buyNow();
  EXPECT_FALSE(f.station(0).isBought);
  EXPECT_EQ(f.state().money(), 19.5);
}

TEST(StationPurchase, BuyingOpensTheStationAndShowsTheNextPriceAtOnce) {
  UpgradeFarm f;
  f.money(250);
  // Pieces count from 1 and stations from 0, so piece 1 belongs to station 0. Checking it hidden
  // here gives the later check that it is shown its meaning.
  EXPECT_FALSE(shown(f.piece(1)));
  f.centralBuilding().Open();
  f.run(0.1);
  f.row(0).ui.buy->click();
  // No frame has run since the click.
  AnimalStation& st = f.station(0);
  EXPECT_TRUE(st.isBought);
  EXPECT_EQ(f.state().openedStationCount, 1);
  // 250 - 20 = 230. The same amount must already be in the save as text, so closing the game right
  // after the click loses nothing.
  EXPECT_EQ(f.state().money(), 230);
  EXPECT_EQ(f.save().loadText("Para"), "230");
  // Keys for station index 0 end in 2, the same n = 2 that the price sums use for this pen. The
  // first milestone is stored at 20 by the purchase itself.
  EXPECT_EQ(f.savedInt("AktifMilestoneMegaUpgrade2"), 20);
  EXPECT_EQ(f.savedInt("SatinAlinanBolge2"), 1);
  EXPECT_TRUE(shown(f.row(0).ui.checkMark));
  EXPECT_FALSE(shown(f.row(0).ui.buy));
  EXPECT_EQ(f.row(0).ui.subtitle->text, "Purchased");
  EXPECT_TRUE(shown(f.piece(1)));
  // One purchase opens one piece. Piece 2 waits for station 1.
  EXPECT_FALSE(shown(f.piece(2)));
  // Rabbit pen, i = 1: 1 x 0.5 x 32,000.
  EXPECT_EQ(f.row(1).ui.price->text, kSprite + "16,000");
  EXPECT_EQ(f.row(1).ui.subtitle->text, "Available to buy");
  // The price and subtitle above were right without a frame. The button's state is read after one,
  // since the rows' frame step compares money with price.
  f.frame();
  EXPECT_TRUE(shown(f.row(1).ui.buy));
  EXPECT_FALSE(f.row(1).ui.buy->interactable);  // 230 < 16,000
  EXPECT_FALSE(shown(f.row(1).ui.questionMark));
  EXPECT_TRUE(shown(f.row(2).ui.questionMark));
}

TEST(StationPurchase, PurchasesSurviveARestart) {
  UpgradeFarm f;
  // Enough for all three: 20 + 16,000 + 43,000 = 59,020, which leaves 940,980.
  f.money(1e6);
  f.buy(0);
  f.buy(1);
  f.buy(2);
  EXPECT_EQ(f.state().openedStationCount, 3);
  const double left = f.state().money();
  // Builds everything anew from the save, so the checks below see stored values and not leftovers
  // in memory.
  f.reload();
  EXPECT_EQ(f.state().openedStationCount, 3);
  EXPECT_EQ(f.state().money(), left);
  f.centralBuilding().Open();
  f.run(0.1);
  for (int j = 0; j < 3; ++j) {
    EXPECT_TRUE(f.station(j).isBought);
    EXPECT_TRUE(shown(f.row(j).ui.checkMark));
    EXPECT_TRUE(shown(f.piece(j + 1)));
  }
  // Piece 4 belongs to station 3, which is next in order but not bought.
  EXPECT_FALSE(shown(f.piece(4)));
  // Pig pen, i = 3: 0.5 x 144,000.
  EXPECT_EQ(f.row(3).shownPrice, 72000);
  EXPECT_TRUE(shown(f.row(3).ui.buy));
}

TEST(StationPurchase, SecondAgePricesFollowTheAgeMultiplier) {
  UpgradeFarm::Options o;
  // Age and multiplier go in through the options because the farm applies them before it builds
  // the stations and rows.
  o.age = 2;
  o.ageMultiplier = 3;
  UpgradeFarm f(o);
  f.money(1e9);
  f.buy(0);
  f.buy(1);
  // Sheep pen, i = 2: 3 x 0.5 x 86,000.
  EXPECT_EQ(f.row(2).ui.price->text, kSprite + "129,000");
  // The first station still costs 20, as the multiplier does not touch it. The second costs 3 x
  // 0.5 x 32,000 = 48,000.
  EXPECT_DOUBLE_EQ(f.state().money(), 1e9 - 20 - 48000);
}

TEST(CentralBuilding, HintAndTapRules) {
  UpgradeFarm f;
  platform::GameObject* hint = f.centralBuilding().hint();
  EXPECT_TRUE(shown(hint));  // nothing bought yet
  int told = 0;
  f.centralBuilding().onTutorialTap = [&] { ++told; };

  // A panel already open: the tap does nothing.
  f.state().panelOpen = true;
  f->tapObject(&f.centralBuilding().gameObject());
  // Longer than the 0.05 s the building waits after a tap, so a list that was going to open would
  // be up by now.
  f.run(0.1);
  EXPECT_FALSE(shown(f.list()));
  EXPECT_EQ(told, 0);

  f.state().panelOpen = false;
  f->tapObject(&f.centralBuilding().gameObject());
  f.frame();
  EXPECT_FALSE(shown(f.list()));  // it waits 0.05 s first
  f.run(0.1);
  EXPECT_TRUE(shown(f.list()));
  EXPECT_TRUE(f.state().panelOpen);
  EXPECT_FALSE(shown(hint));
  EXPECT_EQ(told, 1);

  f.centralBuilding().closeList();
  f.run(0.3);
  EXPECT_FALSE(shown(f.list()));
  EXPECT_FALSE(f.state().panelOpen);
}

TEST(CentralBuilding, HintStaysHiddenOnceAStationIsBought) {
  UpgradeFarm f;
  f.money(100);
  f.buy(0);
  // Opening the list hides the hint too, so the farm is rebuilt to show that the saved purchase
  // alone keeps it hidden.
  f.reload();
  EXPECT_FALSE(shown(f.centralBuilding().hint()));
}

TEST(CentralBuilding, TellsTheTutorialOnceWhenMoneyPassesSixteenThousand) {
  UpgradeFarm f;
  int told = 0;
  f.centralBuilding().onTutorialTap = [&] { ++told; };
  f.money(100);
  f.buy(0);
  // buy() taps the building, and that tap also calls onTutorialTap. Resetting the counter leaves
  // just the calls caused by money.
  told = 0;
  f.money(16000);
  f.run(0.1);
  EXPECT_EQ(told, 0);  // not more than 16,000
  f.money(16000.5);
  f.run(0.1);
  // Still above the limit after the first call: the count must stay at 1, however often the amount
  // changes up there.
  f.money(20000);
  f.run(0.1);
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace bc
