// A player runs the clinic through the screen: buys the first station, lets
// visitors bring their new animals to the vet, opens the clinic by tapping
// its office, buys every line by tap and by hold, closes the panel and goes
// on playing and tapping the farm for a long stretch; a restart keeps it all.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "facilities/VetClinic.h"
#include "facilities/VetClinicPanel.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScriptedGame.h"
#include "ui/CameraHandler.h"

namespace bc {
namespace {

const std::string kPanel = "Farm/RestoranCanvas/RestoranUi";

struct Books {
  double treatments = 0, bills = 0, spent = 0;
  int count = 0, wrongAmounts = 0, wrongStations = 0;
  std::vector<EventSubscription> subs;
};

class ClinicScenario : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-clinic-scenario", 23};
  Books books;

  Game& game() { return play.game(); }
  VetClinic& clinic() { return *game().findObjectOfType<VetClinic>(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // What a treatment earns with the clinic's levels and the game's bonuses.
  double expectedTreatment() {
    VetClinic& c = clinic();
    const GameState& s = game().state();
    const double a = (c.milestoneEarnings + c.earningsPerCareLevel * s.ageMultiplier * c.careLevel) * s.earningsBoost +
                     s.ageMultiplier * 10.0;
    return a * (1 + s.permanentEarnings / 100.0);
  }
  void listen() {
    EventChannel& ch = game().events();
    books.subs.push_back(ch.subscribe<TreatmentPaid>([this](const TreatmentPaid& e) {
      books.treatments += e.amount;
      ++books.count;
      if (e.amount != expectedTreatment()) ++books.wrongAmounts;
      // Only the first station sells animals here.
      if (e.stationNumber != play.station(0)->stationNumber) ++books.wrongStations;
    }));
    books.subs.push_back(ch.subscribe<VisitorPaid>([this](const VisitorPaid& e) { books.bills += e.amount; }));
    books.subs.push_back(ch.subscribe<PurchaseMade>([this](const PurchaseMade& e) { books.spent += e.price; }));
  }
  // Plays on, sending feed from the barn when the first pen starves, as a
  // player watching the farm does.
  void playFor(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      play.sh("run 1\n");
      AnimalStation* st = play.station(0);
      if (st->isStarving && !st->foodOnTheWay) play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 0.5\n");
    }
  }
  void openClinic() {
    play.sh("pan Farm/Restoran\ntap Farm/Restoran\nrun 0.5\n");
    ASSERT_TRUE(game().state().panelOpen) << "the office's tap opened no panel";
    ASSERT_TRUE(shown(kPanel));
  }
  void closeClinic() {
    play.sh("press " + kPanel + "/Kapat\nrun 2\n");
    ASSERT_FALSE(game().state().panelOpen);
    ASSERT_FALSE(shown(kPanel));
    ASSERT_FALSE(CameraHandler::of(game())->zoneFocused) << "the camera still looks at the clinic";
  }
};

TEST_F(ClinicScenario, TheClinicEarnsIsUpgradedByTapAndHoldAndKeepsItsLevels) {
  // Setup: a new farm with money to spend on the clinic.
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
          "save.set Para text 200000\nrestart\nrun 6\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  listen();
  const double money0 = game().state().money();

  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 0.5\n"
          "press UpgradeCanvas/BuyStationList/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought);

  playFor(420);
  EXPECT_GT(books.count, 3) << "visitors bring their animals to the vet";
  EXPECT_EQ(books.wrongAmounts, 0);
  const int treatedBefore = books.count;

  // Every line once by tap.
  openClinic();
  VetClinic& c = clinic();
  const std::int32_t care0 = c.careLevel, speed0 = c.speedLevel;
  for (const char* line : {"Cesitlilik", "Hiz", "SiraUzat", "Veteriner"})
    play.sh("press " + kPanel + "/" + line + "/UpgradeBtn\nrun 0.2\n");
  EXPECT_EQ(c.careLevel, care0 + 1);
  EXPECT_EQ(c.speedLevel, speed0 + 1);
  EXPECT_EQ(c.queueCapacity(), 2);
  EXPECT_EQ(c.vetCount, 2);
  EXPECT_TRUE(c.vets[1]->activeInHierarchy()) << "the second vet came to work";

  // Care and vet speed by holding: past the first care milestone (31 -> 33).
  play.sh("down " + kPanel + "/Cesitlilik/UpgradeBtn\nrun 2.5\nup " + kPanel + "/Cesitlilik/UpgradeBtn\nrun 0.2\n");
  EXPECT_GT(c.careLevel, 33);
  auto* panel = game().findObjectOfType<VetClinicPanel>();
  EXPECT_EQ(panel->careRow, 2) << "the care milestone";
  EXPECT_GE(panel->megaRow, 2) << "50 levels in all: the mega milestone";
  const std::int32_t speedBeforeHold = c.speedLevel;
  play.sh("down " + kPanel + "/Hiz/UpgradeBtn\nrun 1\nup " + kPanel + "/Hiz/UpgradeBtn\nrun 0.2\n");
  EXPECT_GT(c.speedLevel, speedBeforeHold + 10);
  EXPECT_EQ(play.text(kPanel + "/Hiz/Level"), std::to_string(c.speedLevel));
  closeClinic();

  // The farm still takes taps: the desks and the fields open their panels.
  play.sh("pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 0.5\n");
  ASSERT_TRUE(shown("Farm/KasiyerCanvas/KasiyerUi"));
  play.sh("press Farm/KasiyerCanvas/KasiyerUi/CloseBtn\nrun 2\n");
  ASSERT_FALSE(game().state().panelOpen);
  play.sh("pan Farm/FarmerArea\ntap Farm/FarmerArea\nrun 0.5\n");
  ASSERT_TRUE(shown("TarlaCanvas/FarmPanel"));
  play.sh("press TarlaCanvas/FarmPanel/Close\nrun 2\n");
  ASSERT_FALSE(game().state().panelOpen);

  // A long stretch with the upgraded clinic, opening its panel now and then.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    playFor(240);
    openClinic();
    closeClinic();
  }
  EXPECT_GT(books.count, treatedBefore + 10) << "the faster clinic with two vets treats more";
  EXPECT_EQ(books.wrongAmounts, 0);
  EXPECT_EQ(books.wrongStations, 0) << "a treatment names the station that sold the animal";
  const auto& s = game().state();
  EXPECT_EQ(s.clinicTreatmentsSold, books.count);
  // Summed in another order than the balance: equal but for rounding.
  EXPECT_NEAR(s.money() - money0, books.bills + books.treatments - books.spent, 1e-9 * money0)
      << "every coin was heard";
  std::printf("treatments %d (%d before the upgrades) earning %.0f, bills %.0f, spent %.0f, care %d speed %d\n",
              books.count, treatedBefore, books.treatments, books.bills, books.spent, c.careLevel, c.speedLevel);

  const std::int32_t care = c.careLevel, speed = c.speedLevel, queue = c.queueCapacity(), vets = c.vetCount;
  const float seconds = c.baseTreatmentSeconds;
  const double earns = c.earningsPerTreatment();
  books.subs.clear();
  play.sh("restart\nrun 4\n");
  VetClinic& again = clinic();
  EXPECT_EQ(again.careLevel, care);
  EXPECT_EQ(again.speedLevel, speed);
  EXPECT_EQ(again.queueCapacity(), queue);
  EXPECT_EQ(again.vetCount, vets);
  EXPECT_FLOAT_EQ(again.baseTreatmentSeconds, seconds);
  EXPECT_DOUBLE_EQ(again.earningsPerTreatment(), earns);
  openClinic();
  EXPECT_EQ(play.text(kPanel + "/Cesitlilik/Level"), std::to_string(care));
  closeClinic();
}

}  // namespace
}  // namespace bc
