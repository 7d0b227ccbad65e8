// The UFO: which tapped stations become its targets, and its visits - each
// one flies to both targets, takes and pays for one animal from each, goes
// home, and the next two taps start the next visit.
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "facilities/Ufo.h"
#include "scenes/SeasideBuilder.h"
#include "tests/stations/StationFarm.h"

namespace bc::testing {
namespace {

class UfoVisits : public ::testing::Test {
 protected:
  StationFarm farm;
  Ufo* ufo = nullptr;

  void SetUp() override {
    buildSeaside(farm.game(), farm.layout(), farm.game().find("Bolum1"));
    ufo = farm.game().find("Ufo")->getComponent<Ufo>();
    farm.frame();
  }
  AnimalStation& crowded(int i, int animals = 7) {
    AnimalStation& st = farm.open(i);
    farm.stock(st, animals);
    return st;
  }
  void tap(const AnimalStation& st) { farm.game().events().publish(StationTapped{st.stationNumber}); }
  bool ufoShown() { return ufo->body->activeSelf(); }
  // Animals of the station's kind waiting in their pool.
  static int poolCount(const AnimalStation& st) {
    int n = 0;
    for (platform::GameObject* c : st.animalPool->children()) n += c->activeSelf() ? 0 : 1;
    return n;
  }
};

TEST_F(UfoVisits, OnlyCrowdedStationsWithShortQueuesBecomeTargets) {
  struct Case {
    const char* what;
    int animals, waiting;
    bool registers;
  };
  const Case cases[] = {
      {"six animals", 6, 0, true},
      {"five animals", 5, 0, false},
      {"two waiting", 8, 2, true},
      {"three waiting", 8, 3, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimalStation& st = crowded(i++, c.animals);
    st.zone()->waitingCount = c.waiting;
    ufo->target1 = nullptr;
    tap(st);
    EXPECT_EQ(ufo->target1.get() == &st, c.registers);
  }
}

TEST_F(UfoVisits, OneStationTappedTwiceIsOneTargetAndTheUfoWaitsForASecond) {
  AnimalStation& a = crowded(0);
  tap(a);
  tap(a);
  EXPECT_EQ(ufo->target1.get(), &a);
  EXPECT_EQ(ufo->target2.get(), nullptr);
  farm.run(130);
  EXPECT_FALSE(ufoShown());
  EXPECT_EQ(ufo->visitsMade, 0);
}

TEST_F(UfoVisits, EveryPairOfTapsBringsAVisitThatPaysForOneAnimalFromEach) {
  AnimalStation& a = crowded(0);
  AnimalStation& b = crowded(1);
  const double perVisit = 10 * a.earningsPerService() + 5 * b.earningsPerService();
  const platform::Vec3 home = ufo->gameObject().position();
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    const double money = farm.state().money();
    const double earned = farm.state().totalMoneyEarned;
    const std::int32_t pooledA = poolCount(a);
    tap(a);
    tap(b);
    bool seen = false;
    for (int s = 0; s < 170; ++s) {
      farm.run(1);
      seen = seen || ufoShown();
    }
    EXPECT_TRUE(seen) << "the UFO came out";
    EXPECT_EQ(ufo->visitsMade, 2 * visit);
    EXPECT_EQ(poolCount(a), pooledA + 1) << "the animal taken went back to its pool";
    EXPECT_NEAR(farm.state().money() - money, perVisit, 1e-6);
    EXPECT_NEAR(farm.state().totalMoneyEarned - earned, perVisit, 1e-6);
    // Home again, hidden, with no targets and nothing left over.
    EXPECT_FALSE(ufoShown());
    EXPECT_FALSE(ufo->busy());
    EXPECT_EQ(ufo->gameObject().position(), home);
    EXPECT_EQ(ufo->target1.get(), nullptr);
    EXPECT_FALSE(ufo->done[0] || ufo->done[1]) << "a visit's marks do not outlive it";
  }
}

TEST_F(UfoVisits, AStationThatEmptiedMeanwhileIsSkippedWithoutPay) {
  AnimalStation& a = crowded(0);
  AnimalStation& b = crowded(1);
  tap(a);
  tap(b);
  // Sold down before the UFO arrives, and no births to refill it.
  a.youngAnimalCount = 2;
  a.youngAnimalCap = 2;
  const double money = farm.state().money();
  farm.run(170);
  EXPECT_EQ(ufo->visitsMade, 1);
  EXPECT_NEAR(farm.state().money() - money, 5 * b.earningsPerService(), 1e-6);
  EXPECT_FALSE(ufo->busy());
}

}  // namespace
}  // namespace bc::testing
