// The car park panel: what its two purchases cost and change, when they stop,
// what it shows of the arrival rate and occupancy, and holding its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Balances.h"
#include "core/FirstRunDefaults.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "facilities/ParkingAdPanel.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"
#include "tests/visitors/VisitorFarm.h"
#include "visitors/ParkingController.h"

namespace bc::testing {
namespace {

// Root for the panel lookups of PanelFarm: text() and button() append a relative path such as
// "Parking/UpgradeBtn" to it. The scripted game further down reaches its panel through a path that
// starts with Farm instead.
constexpr char kSheet[] = "Bolum1/ParkReklamCanvas/ParkReklamUi";

// The first farm's traffic with its car park panel opened by a tap on the
// parking building, with `money` to spend and nothing earning.
class PanelFarm {
 public:
  // The order matters. The defaults go into the save before money is added, and saveMoney() then
  // writes the starting balance, so savedMoney() has a number to read even when a test's purchase
  // is refused. The panel is looked up only after the tap and 0.6 s of play, by which time it is
  // open.
  explicit PanelFarm(double money = 0, VisitorFarmOptions o = {}) : f(withoutDesks(o)) {
    FirstRunDefaults::write(save(), game().random(), game().wallClock().nowUtc());
    if (money > 0) game().balances().earnMoney(money, Income::NotCounted);
    game().balances().saveMoney();
    game().tapObject(game().find("Parkbina"));
    f.run(0.6);
    panel = game().findObjectOfType<ParkingAdPanel>();
  }
  Game& game() { return f.game(); }
  GameState& state() { return f.state(); }
  platform::SaveStore& save() { return f.game().save(); }
  // The balance is stored as text, so it is parsed here. std::stod throws if the entry does not
  // begin with a number, which ends the test with an error instead of comparing against a made-up
  // value.
  double savedMoney() { return std::stod(save().loadText(keys::money)); }
  std::string text(const std::string& path) {
    return game().findPath(std::string(kSheet) + "/" + path)->getComponent<platform::Text>()->text;
  }
  platform::Button* button(const std::string& row) {
    return game().findPath(std::string(kSheet) + "/" + row + "/UpgradeBtn")->getComponent<platform::Button>();
  }
  // Counts the objects carrying the tag rather than reading ownedParkingSpaces, so a block that
  // raised the counter without adding usable spaces to the scene would show up as a difference.
  int freeSpaces() {
    int n = 0;
    game().forEachWithTag("Parkyeri", [&](platform::GameObject*) { ++n; });
    return n;
  }

  // Owns the game. The panel pointer below refers to a component inside that game and must not be
  // used after this member is gone.
  VisitorFarm f;
  ParkingAdPanel* panel = nullptr;

 private:
  // Static because it runs in the initialiser of f, before any member exists. It overrides
  // desksBuilt whatever the caller passed and leaves the other options alone; with no desks
  // earning, the tests can compare balances exactly.
  static VisitorFarmOptions withoutDesks(VisitorFarmOptions o) {
    o.desksBuilt = false;
    return o;
  }
};

TEST(ParkingPanel, ATapOnTheBuildingOpensThePanelAndClosingGivesTheFarmBack) {
  PanelFarm p;
  ASSERT_NE(p.panel, nullptr);
  EXPECT_TRUE(p.state().panelOpen);
  EXPECT_EQ(p.text("Title"), "PARKING");
  EXPECT_EQ(p.text("Parking/Step"), "+5 Spaces");
  EXPECT_EQ(p.text("Figures/SpacesTitle"), "Parking Spaces");
  EXPECT_EQ(p.text("Figures/Spaces"), "<sprite index=0 tint=1>5");
  p.panel->closePanel();
  // Closing takes time, and panelOpen stays true until it has finished: still set 0.1 s after
  // closePanel(), cleared by 0.4 s. Code that waits for the farm to take taps again has to allow
  // for that gap.
  p.f.run(0.1);
  EXPECT_TRUE(p.state().panelOpen) << "still closing";
  p.f.run(0.3);
  EXPECT_FALSE(p.state().panelOpen);
  EXPECT_FALSE(p.game().findPath("Bolum1/ParkReklamCanvas")->activeSelf());
  // The next tap opens it again.
  p.game().tapObject(p.game().find("Parkbina"));
  p.f.run(0.6);
  EXPECT_TRUE(p.state().panelOpen);
  EXPECT_TRUE(p.game().findPath("Bolum1/ParkReklamCanvas")->activeSelf());
}

// The bases are the single-precision 1.43 and 1.18 widened to double; the
// expected prices were worked out with those values.
TEST(ParkingPanel, PricesFollowTheAgeAndTheUpgradesBought) {
  // Parking costs base x age x 1.43^upgrades + 1, while advertising costs base x age x
  // 1.18^(upgrades + 1) with nothing added. For age 3 with 4 and 9 upgrades that is 300 x 1.43^4 +
  // 1 and 30 x 1.18^10.
  struct Case {
    std::int32_t age, parking, advertising;
    double parkingPrice, advertisingPrice;
  };
  const Case cases[] = {
      {1, 1, 1, 100 * 1.4299999475479126 + 1, 10 * 1.3923998762130765},
      {1, 0, 0, 100 + 1, 10 * 1.1799999475479126},  // exponent 0 gives 1
      {3, 4, 9, 300 * 4.181615396476989 + 1, 30 * 5.233833227310899},
      {7, 11, 94, 700 * 51.132406971771296 + 1, 70 * 6742001.737789087},
  };
  PanelFarm p;
  // Round bases replace those of the layout, so each expected price reads as base times age times
  // the growth factor. The layout's own bases are checked on the second, untouched farm below.
  p.panel->parkingBasePrice = 100;
  p.panel->advertisingBasePrice = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.age) + " " + std::to_string(c.parking) + " " + std::to_string(c.advertising));
    p.state().currentAge = c.age;
    p.panel->parkingUpgrades = c.parking;
    p.panel->advertisingUpgrades = c.advertising;
    // The tolerance is relative because prices span many orders of magnitude: at age 7 with 94
    // advertising upgrades the price is about 4.7e8, which allows an error of roughly 0.0005.
    EXPECT_NEAR(p.panel->computeParkingPrice(), c.parkingPrice, c.parkingPrice * 1e-12);
    EXPECT_NEAR(p.panel->computeAdvertisingPrice(), c.advertisingPrice, c.advertisingPrice * 1e-12);
  }
  // The first farm's layout: a new farm's first block of five costs 250 x 1.43 + 1.
  PanelFarm fresh;
  EXPECT_DOUBLE_EQ(fresh.panel->computeParkingPrice(), 250 * 1.4299999475479126 + 1);
  // The exact price is about 358.49999; the label shows whole money only.
  EXPECT_EQ(fresh.text("Parking/UpgradeBtn/Price"), "<sprite index=0 tint=1>358");
  EXPECT_EQ(fresh.text("Advertising/UpgradeBtn/Price"), "<sprite index=0 tint=1>84");
}

TEST(ParkingPanel, EachPurchasePaysItsPriceAndSavesWhatItChangedWithTheMoney) {
  struct Case {
    const char* what;
    double money;
    bool bought;
  };
  // A new farm's first parking step costs about 358.5, so 357 falls just short of it, and 80 falls
  // short of the 84 shown for advertising. 10000 covers either one.
  const Case cases[] = {{"UpgradePark", 10000, true},  {"UpgradeAds", 10000, true},
                        {"UpgradePark", 357, false},   {"UpgradeAds", 80, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(c.money));
    PanelFarm p(c.money);
    const bool parking = std::string(c.what) == "UpgradePark";
    // Read before the purchase, because the price rises with the upgrade count and would
    // afterwards be that of the next step.
    const double price = parking ? p.panel->computeParkingPrice() : p.panel->computeAdvertisingPrice();
    EXPECT_EQ((parking ? p.button("Parking") : p.button("Advertising"))->interactable, c.bought);
    const int freeBefore = p.freeSpaces();
    // Invoking the operation by name goes round the button, so a refusal has to come from the
    // purchase itself and not from a disabled button. The result is true in the refused cases too:
    // it says that the call was carried out, not that anything was bought.
    ASSERT_TRUE(p.game().operations().invoke(p.panel->gameObject(), c.what, {}, nullptr));
    p.f.run(0.05);
    // Scales every expectation below, so the same lines check a purchase and a refusal. Bought
    // parking goes from 1 upgrade and 5 spaces to 2 and 10; refused, both stay as they were, along
    // with the money on disk.
    const int n = c.bought ? 1 : 0;
    EXPECT_DOUBLE_EQ(p.state().money(), c.money - n * price);
    EXPECT_DOUBLE_EQ(p.savedMoney(), c.money - n * price);
    if (parking) {
      EXPECT_EQ(p.panel->parkingUpgrades, 1 + n);
      EXPECT_EQ(p.state().ownedParkingSpaces, 5 + 5 * n);
      EXPECT_EQ(p.save().loadInt(keys::parkingUpgrades), 1 + n);
      EXPECT_EQ(p.save().loadInt(keys::parkingSpaces), 5 + 5 * n);
      EXPECT_EQ(p.freeSpaces(), freeBefore + 5 * n) << "the new block's spaces take cars";
      EXPECT_EQ(p.text("Figures/Spaces"), "<sprite index=0 tint=1>" + std::to_string(5 + 5 * n));
    } else {
      EXPECT_EQ(p.panel->advertisingUpgrades, 1 + n);
      // The level counts down as the upgrades count up: 100 with one upgrade, 99 with two. Their
      // sum stays 101, which the later tests use to derive one from the other.
      EXPECT_FLOAT_EQ(p.state().advertisingLevel, 100.0f - static_cast<float>(n));
      EXPECT_EQ(p.save().loadInt(keys::advertisingUpgrades), 1 + n);
      EXPECT_FLOAT_EQ(p.save().loadFloat(keys::advertisingLevel), 100.0f - static_cast<float>(n));
    }
  }
}

TEST(ParkingPanel, AtItsCapAnUpgradeReadsMaxAndTakesNoMoney) {
  struct Case {
    const char* what;
    std::int32_t parkingUpgrades, advertisingUpgrades;
    float advertisingLevel, permanent;
    bool atMax;
  };
  // The car interval is 0.3 s per advertising level less 0.15 s per point of permanent bonus.
  // Level 6 gives 1.8 s and is at the cap, level 7 gives 2.1 s and is not; with a bonus of 25,
  // level 19 gives 5.7 - 3.75 = 1.95 s and level 20 gives 2.25 s. Count and level are set
  // separately so that each limit is met on its own.
  const Case cases[] = {
      {"parking, every block bought", 12, 1, 100, 0, true},
      {"parking, one block left", 11, 1, 100, 0, false},
      {"advertising, count at the layout's cap", 1, 95, 100, 0, true},
      // Below the 2 s floor of the car interval a step would change nothing.
      {"advertising at the interval floor", 1, 40, 6, 0, true},
      {"advertising just above the floor", 1, 40, 7, 0, false},
      {"advertising at the floor with the permanent bonus", 1, 40, 19, 25, true},
      {"advertising above the floor with the permanent bonus", 1, 40, 20, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Far more money than the steps cost, so only a cap can disable the button or refuse the
    // purchase.
    PanelFarm p(1e12);
    // With a start position of 0, rfind can match only at the beginning of the string, which makes
    // this a prefix test.
    const bool parking = std::string(c.what).rfind("parking", 0) == 0;
    p.panel->parkingUpgrades = c.parkingUpgrades;
    p.panel->advertisingUpgrades = c.advertisingUpgrades;
    p.state().advertisingLevel = c.advertisingLevel;
    p.state().permanentAdvertising = c.permanent;
    // The fields were written directly, without a purchase to refresh the panel, so it needs a few
    // frames to bring its label and button up to date.
    p.f.run(0.05);
    const std::string row = parking ? "Parking" : "Advertising";
    EXPECT_EQ(p.text(row + "/UpgradeBtn/Price") == "MAX", c.atMax) << p.text(row + "/UpgradeBtn/Price");
    EXPECT_EQ(p.button(row)->interactable, !c.atMax);
    const double money = p.state().money();
    // Calling the method directly checks that the cap holds in the purchase itself, and not just
    // in the button's state.
    if (parking) p.panel->upgradeParking();
    else p.panel->upgradeAdvertising();
    EXPECT_EQ(p.state().money() < money, !c.atMax);
  }
}

TEST(ParkingPanel, ShowsTheCarsAMinuteTheCarsAreTimedBy) {
  struct Case {
    float advertisingLevel, permanent;
    const char* rate;
  };
  // The rate is 60 divided by the interval, and the interval never drops under 2 s, hence the
  // ceiling of 30.00. Level 90 gives 27 s and 60 / 27 = 2.22; level 6 with a bonus of 10 would
  // give 0.3 s and is held at 2 s.
  const Case cases[] = {
      {100, 0, "2.00"},   // a new farm: one car every 30 s at most
      {90, 0, "2.22"},    // 27 s
      {20, 0, "10.00"},   // 6 s
      {6, 0, "30.00"},    // the 2 s floor
      {1, 0, "30.00"},
      {6, 10, "30.00"},   // the permanent bonus does not take the cars below 2 s
      {20, 25, "26.67"},  // 6 - 3.75 = 2.25 s
      {100, 25, "2.29"},  // 26.25 s
  };
  PanelFarm p;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.advertisingLevel) + " " + std::to_string(c.permanent));
    p.state().advertisingLevel = c.advertisingLevel;
    p.state().permanentAdvertising = c.permanent;
    // No frames run in this loop, so the texts are rebuilt by hand. One panel serves all the rows
    // because each row sets both inputs.
    p.panel->refreshTexts();
    EXPECT_EQ(p.text("Figures/CarsArriving"),
              std::string("Cars Arriving : <sprite index=0 tint=1><color=#FFDC39><b>") + c.rate + "/m</b></color>");
  }
}

TEST(ParkingPanel, OccupancyIsTheWholePercentTakenInItsColour) {
  struct Case {
    std::int32_t occupied, owned, percent;
    const char* colour;
  };
  // Green lies below 50 percent, amber runs from 50 to 69 and red starts at 70. The rows sit close
  // to those borders: 24 of 50 is 48, 25 of 50 is 50, 38 of 55 is 69 and 7 of 10 is 70. Owning no
  // spaces must give 0 rather than divide by zero.
  const Case cases[] = {
      {0, 5, 0, "#35FF00"},   {2, 5, 40, "#35FF00"},  {24, 50, 48, "#35FF00"}, {3, 5, 60, "#FFB800"},
      {25, 50, 50, "#FFB800"}, {38, 55, 69, "#FFB800"}, {7, 10, 70, "#FF1000"},  {35, 50, 70, "#FF1000"},
      {41, 60, 68, "#FFB800"}, {42, 60, 70, "#FF1000"}, {5, 5, 100, "#FF1000"},  {0, 0, 0, "#35FF00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.occupied) + " of " + std::to_string(c.owned));
    EXPECT_EQ(ParkingAdPanel::occupancyPercentFor(c.occupied, c.owned), c.percent);
  }
  // On the panel: coloured as soon as it is shown, and again each second.
  PanelFarm p;
  // The fixture has already opened the panel. It is shut first so that the new counts are set
  // while it is hidden and the next opening has to pick them up.
  p.panel->closePanel();
  p.f.run(0.5);
  // 3 of 5 is 60 percent in amber and 7 of 10 is 70 percent in red; green is covered by emptying
  // the car park after the loop.
  for (const Case& c : {cases[3], cases[6]}) {
    p.state().ownedParkingSpaces = c.owned;
    p.state().occupiedParkingSpaces = c.occupied;
    p.game().tapObject(p.game().find("Parkbina"));
    // Shorter than the one-second refresh, so the line has to be right from the opening itself.
    p.f.run(0.1);
    const std::string line = std::string("Occupancy : <sprite index=0 tint=1><color=") + c.colour + ">" +
                             std::to_string(c.percent) + "%</color>";
    EXPECT_EQ(p.text("Figures/Occupancy"), line);
    p.panel->closePanel();
    p.f.run(0.5);
  }
  p.game().tapObject(p.game().find("Parkbina"));
  p.f.run(0.1);
  p.state().occupiedParkingSpaces = 0;
  // Longer than one refresh period, so at least one refresh falls inside the wait wherever in its
  // second the panel was.
  p.f.run(1.1);
  EXPECT_EQ(p.text("Figures/Occupancy"), "Occupancy : <sprite index=0 tint=1><color=#35FF00>0%</color>");
}

TEST(ParkingPanel, HoldingAButtonBuysEveryFewFramesEachStepSavedWithItsPrice) {
  struct Case {
    const char* row;
  };
  for (const Case& c : {Case{"Parking"}, Case{"Advertising"}}) {
    SCOPED_TRACE(c.row);
    const bool parking = std::string(c.row) == "Parking";
    PanelFarm p(1e9);
    platform::Button* b = p.button(c.row);
    b->pointerDown();
    p.f.run(0.1);
    // 1 is the count a new farm starts with, so pressing down has bought nothing by itself yet.
    EXPECT_EQ(parking ? p.panel->parkingUpgrades : p.panel->advertisingUpgrades, 1) << "nothing before 0.1 s";
    // Half a second is 30 frames, or about 7 steps on top of the starting 1. The check for 6
    // leaves room for the initial delay without pinning the exact frame.
    p.f.run(0.5);
    const std::int32_t bought = parking ? p.panel->parkingUpgrades : p.panel->advertisingUpgrades;
    EXPECT_GE(bought, 6);  // one step per 4 frames at 60 frames a second
    // Still held: every step is already on disk with what it cost.
    EXPECT_EQ(p.save().loadInt(parking ? keys::parkingUpgrades : keys::advertisingUpgrades), bought);
    EXPECT_DOUBLE_EQ(p.savedMoney(), p.state().money());
    if (parking) EXPECT_EQ(p.save().loadInt(keys::parkingSpaces), 5 * bought);
    else EXPECT_FLOAT_EQ(p.save().loadFloat(keys::advertisingLevel), 101.0f - static_cast<float>(bought));
    b->pointerUp();
    p.f.run(0.5);
    EXPECT_EQ(parking ? p.panel->parkingUpgrades : p.panel->advertisingUpgrades, bought) << "let go: no more";
  }
  // A long hold stops at the last block, spending nothing more.
  PanelFarm p(1e9);
  p.button("Parking")->pointerDown();
  // Going from block 1 to block 12 takes 11 steps of 4 frames, about 0.75 s, so most of this hold
  // is spent at the cap.
  p.f.run(3);
  EXPECT_EQ(p.panel->parkingUpgrades, 12);
  EXPECT_EQ(p.state().ownedParkingSpaces, 60);
  EXPECT_EQ(p.freeSpaces(), 60);
  // Sampled while the button is still down; another second of holding must leave it unchanged.
  const double money = p.state().money();
  p.f.run(1);
  EXPECT_DOUBLE_EQ(p.state().money(), money);
  p.button("Parking")->pointerUp();
}

TEST(ParkingPanel, BeforeTheTutorialEndsAHeldButtonDoesNotRepeat) {
  PanelFarm p(1e9);
  // Cleared after construction, because this farm otherwise counts as past the tutorial: the
  // holding test above repeats without touching the flag.
  p.state().guideDone = 0;
  p.button("Parking")->pointerDown();
  p.f.run(1);
  EXPECT_EQ(p.panel->parkingUpgrades, 1);
  p.button("Parking")->pointerUp();
}

}  // namespace
}  // namespace bc::testing

// One player's game through the screen: a station, then the car park panel
// opened from the parking building, spaces and advertising bought by click
// and by hold; the cars come more often and fill more spaces; the other
// panels still open afterwards, and a restart keeps what was bought.
namespace bc::testing {
namespace {

const std::string kPlayPanel = "Farm/ParkReklamCanvas/ParkReklamUi";
const std::string kList = UpgradeBuilder::kList;

struct Traffic {
  // Sampled once per second of play, so a peak that comes and goes between two samples is not
  // seen.
  std::int32_t mostSpacesUsed = 0;
  std::int32_t visitors = 0;  // tickets issued over the stretch
};

// Plays `seconds`, noting the most spaces taken at once and the visitors who came.
Traffic playFor(ScriptedGame& play, int seconds) {
  Traffic t;
  // The ticket counter runs on through the whole game, so the stretch's visitors are the
  // difference between its end and its start.
  const std::int32_t tickets = play.game().state().issuedTicketCount;
  for (int s = 0; s < seconds; ++s) {
    play.sh("run 1\n");
    t.mostSpacesUsed = std::max(t.mostSpacesUsed, play.game().state().occupiedParkingSpaces);
  }
  t.visitors = play.game().state().issuedTicketCount - tickets;
  return t;
}

TEST(ParkingPanelPlay, SpacesAndAdvertisingBoughtOnTheScreenBringMoreCarsAndSurviveARestart) {
  ScriptedGame play{"bc-parkingplay", 11};
  // The save is edited and the game restarted so that the new amount is loaded at start-up, as a
  // player's own save would be.
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
          "save.set Para text \"3000000\"\nrestart\nrun 7\n");
  // A restart makes a new game: always the one playing now.
  auto game = [&]() -> Game& { return play.game(); };
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + kList +
          "/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought);
  // Points into the game created by the restart above. It serves both traffic stretches and must
  // not be used after the restart near the end, which replaces that game.
  auto* cars = static_cast<ParkingController*>(game().findObjectOfType<ParkingController>());
  ASSERT_NE(cars, nullptr);

  // Five spaces and the slowest advertising.
  const Traffic before = playFor(play, 240);
  const float intervalBefore = cars->arrivalIntervalCap;
  EXPECT_LE(before.mostSpacesUsed, 5);

  // The parking building lies off the first view.
  play.sh("pan Farm/Parkbina\ntap Farm/Parkbina\nrun 0.5\n");
  ASSERT_TRUE(game().state().panelOpen);
  ASSERT_TRUE(game().findPath(kPlayPanel)->activeInHierarchy());
  EXPECT_EQ(play.text(kPlayPanel + "/Figures/Spaces"), "<sprite index=0 tint=1>5");
  const std::string rateBefore = play.text(kPlayPanel + "/Figures/CarsArriving");

  // One click each, which must buy exactly one step: spaces go from 5 to 10 and the level from 100
  // to 99.
  play.sh("press " + kPlayPanel + "/Parking/UpgradeBtn\nrun 0.2\npress " + kPlayPanel + "/Advertising/UpgradeBtn\nrun 0.2\n");
  EXPECT_EQ(game().state().ownedParkingSpaces, 10);
  EXPECT_FLOAT_EQ(game().state().advertisingLevel, 99);
  // Held: a purchase every few frames, each saved as it is made.
  play.sh("down " + kPlayPanel + "/Parking/UpgradeBtn\nrun 1.5\n");
  EXPECT_EQ(game().state().ownedParkingSpaces, 60);
  EXPECT_EQ(game().save().loadInt(keys::parkingSpaces), 60) << "saved while still held";
  play.sh("up " + kPlayPanel + "/Parking/UpgradeBtn\nrun 0.2\n");
  EXPECT_EQ(play.text(kPlayPanel + "/Parking/UpgradeBtn/Price"), "MAX");
  play.sh("down " + kPlayPanel + "/Advertising/UpgradeBtn\nrun 3\nup " + kPlayPanel + "/Advertising/UpgradeBtn\nrun 0.2\n");
  // Kept as read instead of being given a fixed value, since the number of steps depends on frame
  // timing. The save, the restart and the upgrade count are all compared with it.
  const float level = game().state().advertisingLevel;
  EXPECT_LT(level, 70);
  EXPECT_FLOAT_EQ(game().save().loadFloat(keys::advertisingLevel), level);
  EXPECT_NE(play.text(kPlayPanel + "/Figures/CarsArriving"), rateBefore);
  play.sh("press " + kPlayPanel + "/CloseBtn\nrun 2\n");
  ASSERT_FALSE(game().state().panelOpen);

  // The same stretch of play with sixty spaces and the advertising bought.
  const Traffic after = playFor(play, 240);
  // At 0.3 s per level, 100 means 30 s and anything under 70 means less than 21 s, so a margin of
  // 5 s is comfortably met.
  EXPECT_LT(cars->arrivalIntervalCap, intervalBefore - 5) << "cars are sent sooner";
  // More than 10 cars at once cannot fit in the first two blocks, so blocks bought by holding must
  // be in use.
  EXPECT_GT(after.mostSpacesUsed, 10) << "the new blocks take cars";
  EXPECT_GT(after.visitors, before.visitors);

  // The farm still takes taps: the station's and the desks' panels open.
  const std::string station = UpgradeBuilder::kPanel;
  play.sh("pan Farm/Istasyonlar/Istasyon1\ntap Farm/Istasyonlar/Istasyon1\nrun 0.5\n");
  ASSERT_TRUE(game().findPath(station)->activeInHierarchy());
  play.sh("press " + station + "/Kapat\nrun 2\n");
  play.sh("pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 0.5\n");
  ASSERT_TRUE(game().findPath("Farm/KasiyerCanvas/KasiyerUi")->activeInHierarchy());
  play.sh("press Farm/KasiyerCanvas/KasiyerUi/CloseBtn\nrun 2\n");
  ASSERT_FALSE(game().state().panelOpen);
  // And the parking building's again.
  play.sh("pan Farm/Parkbina\ntap Farm/Parkbina\nrun 0.5\n");
  ASSERT_TRUE(game().findPath(kPlayPanel)->activeInHierarchy());
  play.sh("press " + kPlayPanel + "/CloseBtn\nrun 2\n");

  play.sh("restart\nrun 7\n");
  EXPECT_EQ(game().state().ownedParkingSpaces, 60);
  EXPECT_FLOAT_EQ(game().state().advertisingLevel, level);
  int openBlocks = 0;
  for (platform::GameObject* block : game().findPath("Farm/ParkyeriSelf")->children())
    openBlocks += block->child(0)->activeSelf() && !block->child(1)->activeSelf() ? 1 : 0;
  EXPECT_EQ(openBlocks, 12) << "every bought block is open again";
  play.sh("pan Farm/Parkbina\ntap Farm/Parkbina\nrun 0.5\n");
  ASSERT_TRUE(game().findPath(kPlayPanel)->activeInHierarchy());
  EXPECT_EQ(play.text(kPlayPanel + "/Figures/Spaces"), "<sprite index=0 tint=1>60");
  EXPECT_EQ(play.text(kPlayPanel + "/Parking/UpgradeBtn/Price"), "MAX");
  // Looked up afresh, because the restart built a new game with its own panel.
  auto* panel = game().findObjectOfType<ParkingAdPanel>();
  EXPECT_EQ(panel->parkingUpgrades, 12);
  EXPECT_EQ(panel->advertisingUpgrades, static_cast<std::int32_t>(101 - level));
  play.sh("press " + kPlayPanel + "/CloseBtn\nrun 2\n");
  EXPECT_FALSE(game().state().panelOpen);
}

}  // namespace
}  // namespace bc::testing
