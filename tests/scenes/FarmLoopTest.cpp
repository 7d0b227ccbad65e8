// A new farm with its first station plays by itself: cars come, visitors
// tour, are served, buy an animal, pay and drive home, and every frame the
// books balance.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/lib/ScriptRunner.h"
#include "core/GameEvents.h"
#include "facilities/VetClinic.h"
#include "tests/support/TempDir.h"
#include "stations/AnimalStation.h"
#include "visitors/Car.h"
#include "visitors/Visitor.h"

namespace bc {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;

struct Books {
  int unbalanced = 0;
  int strayVisitors = 0;
  int parkingMismatches = 0;
};

// Checks what must hold at the end of every frame.
void audit(Game& g, Books& b) {
  const auto& s = g.state();
  if (s.money() != s.moneyStore() + s.moneyStore2() || s.crystal() != s.crystalStore() + s.crystalStore2() ||
      s.reputation() != s.reputationStore() + s.reputationStore2())
    ++b.unbalanced;
  platform::GameObject* pool = g.find("insanPool");
  for (auto& o : g.objects()) {
    auto* v = o->getComponent<Visitor>();
    if (!v || o->activeInHierarchy()) continue;
    if (!pool || o->parent() != pool) ++b.strayVisitors;  // hidden but not back in its pool
  }
  int parked = 0, leaving = 0;
  for (auto* c : g.componentsOfType(Car::kTypeName)) {
    auto* car = static_cast<Car*>(c);
    if (car->isBusStand || !car->reachedSpace) continue;
    if (car->drivingOff) ++leaving;
    else ++parked;
  }
  // A leaving car gives its space back shortly after it starts to leave.
  if (s.occupiedParkingSpaces < parked || s.occupiedParkingSpaces > parked + leaving || s.occupiedParkingSpaces > s.ownedParkingSpaces)
    ++b.parkingMismatches;
}

TEST(FarmLoop, TenMinutesOfANewFarmWithItsFirstStation) {
  TempDir dir;
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path;
  o.seed = 17;
  ScriptRunner r(o, out);
  // The first station is bought as a player buys it: from the central
  // building's list.
  r.run(ScriptRunner::parse("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 8\n"
                            "tap Farm/MerkezUpgrades\nrun 0.5\n"
                            "press UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 0.5\n"
                            "press UpgradeCanvas/BuyStationList/Kapat\nrun 0.5\n",
                            "setup"),
        "setup");
  Game& g = r.game();
  ASSERT_EQ(g.scenes().activeName(), "Bolum1");
  const double money0 = g.state().money(), earned0 = g.state().totalMoneyEarned, rep0 = g.state().reputation();
  auto* station = static_cast<AnimalStation*>(g.componentsOfType(AnimalStation::kTypeName).front());
  ASSERT_TRUE(station->isBought);

  Books books;
  int feeds = 0;
  double treated = 0;  // what the clinic earned
  auto sub = g.events().subscribe<TreatmentPaid>([&](const TreatmentPaid& e) { treated += e.amount; });
  for (int f = 0; f < 600 * 60; ++f) {
    g.step(ScriptRunner::kFrame);
    audit(g, books);
    // The player keeps the pen fed (the barn's carriers do this once the
    // fields are built on this farm).
    if (station->foodStock == 0 && f % 60 == 0) {
      station->giveFood(20);
      ++feeds;
    }
  }
  const auto& s = g.state();
  std::printf("tickets %d, served %d, money %.0f -> %.0f, reputation %.0f -> %.0f, feeds %d\n",
              s.issuedTicketCount, s.servedVisitorCount, money0, s.money(), rep0, s.reputation(), feeds);
  EXPECT_GT(s.issuedTicketCount, 15);
  EXPECT_GT(s.servedVisitorCount, 10);
  // Nothing was bought, so money grew by exactly the bills paid, each served
  // visitor's young animal at the first station's 9, and the treatments of
  // the clinic at its new-farm rate.
  EXPECT_DOUBLE_EQ(s.money() - money0, s.totalMoneyEarned - earned0);
  const auto* clinic = g.findObjectOfType<VetClinic>();
  ASSERT_NE(clinic, nullptr);
  EXPECT_DOUBLE_EQ(treated, clinic->earningsPerTreatment() * s.clinicTreatmentsSold);
  EXPECT_DOUBLE_EQ(s.money() - money0, 9.0 * s.servedVisitorCount + treated);
  EXPECT_GT(s.reputation(), rep0 + 10.0 * s.servedVisitorCount);
  EXPECT_EQ(books.unbalanced, 0);
  EXPECT_EQ(books.strayVisitors, 0);
  EXPECT_EQ(books.parkingMismatches, 0);
}

}  // namespace
}  // namespace bc
