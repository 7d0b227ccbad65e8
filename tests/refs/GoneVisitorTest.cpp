// Visitors destroyed while a zone, a desk or their animal still holds them
// (a visitor that is not taken back into a pool): whoever held them frees
// itself and goes on with the next visitor.
#include <gtest/gtest.h>

#include <string>

#include "facilities/CashDesk.h"
#include "tests/stations/StationFarm.h"
#include "tests/visitors/VisitorFarm.h"

namespace bc::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// ---------------------------------------------------------------- zones

enum class AtZone { Queued, Called, BeingServed };

struct ZoneCase {
  const char* name;
  AtZone stage;
};

class GoneAtAZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(GoneAtAZone, TheSlotIsFreedAndTheNextVisitorIsServed) {
  const AtZone stage = GetParam().stage;
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  StationZone& z = farm.zone(0);
  // Without stock nobody is called; a visitor too far from the worker is
  // called but never met, as there is no walk mesh to bring them together.
  if (stage != AtZone::Queued) farm.stock(st, 2);
  Visitor& v = stage == AtZone::Called ? farm.visitor(z.gameObject().position() + Vec3{3, 0, 0}) : farm.queuer(0);
  v.arrange({.targetStationNumber = z.zoneNumber, .wantsToQueue = true});
  farm.run(1);
  switch (stage) {
    case AtZone::Queued: ASSERT_EQ(z.queue1.size(), 1u); break;
    case AtZone::Called: ASSERT_TRUE(z.calledVisitor1 == &v && !z.serving1); break;
    case AtZone::BeingServed: ASSERT_TRUE(z.calledVisitor1 == &v && z.serving1); break;
  }
  const int stock = st.youngAnimalCount;

  farm->destroy(&v.gameObject());
  farm.run(1.5);  // past the end of a service that was under way
  EXPECT_TRUE(z.queue1.empty());
  EXPECT_EQ(z.queueCount1, 0);
  EXPECT_EQ(z.waitingCount, 0);
  EXPECT_EQ(z.calledVisitor1, platform::Ref<Visitor>()) << "the slot gave up its call";
  EXPECT_FALSE(z.serving1);
  EXPECT_EQ(st.youngAnimalCount, stock) << "nothing is sold to a visitor that is gone";
  if (stage != AtZone::Queued) {
    EXPECT_EQ(z.workerAgent1->destination(), z.workerHomes[0]) << "the worker went home";
  }
  EXPECT_TRUE(z.workerAgent1->mayMove());

  if (stage == AtZone::Queued) farm.stock(st, 1);
  Visitor& next = farm.queuer(0);
  // A service after the first takes the station's own time, 7.5 s here.
  for (int f = 0; f < 12 * 60 && !next.boughtAnimal(); ++f) farm.frame();
  ASSERT_NE(next.boughtAnimal(), nullptr);
  EXPECT_EQ(next.boughtAnimal()->ownerVisitor, &next);
}

INSTANTIATE_TEST_SUITE_P(Stages, GoneAtAZone,
                         ::testing::Values(ZoneCase{"WhileQueued", AtZone::Queued},
                                           ZoneCase{"CalledBeforeTheWorkerReachedIt", AtZone::Called},
                                           ZoneCase{"WhileBeingServed", AtZone::BeingServed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoneOwner, ItsAnimalStopsFollowingAndTheFarmRunsOn) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  Visitor& v = farm.queuer(0);
  farm.run(2.5);
  Animal* animal = v.boughtAnimal();
  ASSERT_NE(animal, nullptr);
  ASSERT_TRUE(animal->buyerFollowPoint == v.animalFollowPoint);

  // The buyer walks off and the animal follows its hand.
  v.animalFollowPoint->setPosition(v.gameObject().position() + Vec3{6, 0, 0});
  farm.run(1);
  const Vec3 followed = animal->nav->destination();
  EXPECT_EQ(followed, v.animalFollowPoint->position());

  farm->destroy(&v.gameObject());
  farm.run(3);
  EXPECT_EQ(animal->ownerVisitor, nullptr);
  EXPECT_EQ(animal->buyerFollowPoint, nullptr);
  EXPECT_EQ(animal->nav->destination(), followed) << "no destination from a hand that is gone";
}

// ---------------------------------------------------------------- desks

VisitorFarmOptions oneDesk() {
  VisitorFarmOptions o;
  o.desks = 1;
  o.traffic = false;
  return o;
}

CashDesk* firstDesk(VisitorFarm& f) {
  return f.game().findPath("Bolum1/YazarKasaAyarlayici/YazarKasa1")->getComponent<CashDesk>();
}

// A finished visitor at the desk's arrival point, owing `bill`.
Visitor* atTheDesk(VisitorFarm& f, double bill) {
  CashDesk* d = firstDesk(f);
  Visitor* v = f.visitorAt(d->arrivalPoint->position());
  v->arrange({.debt = bill,
              .chosenDeskNumber = 1,
              .chosenDeskPoint = d->arrivalPoint,
              .reachedDesk = true,
              .deskChoiceCount = 1});
  return v;
}

struct DeskCase {
  const char* name;
  double secondsIntoService;  // 0: before the bar shows; 5: while the clerk works
};

class GoneAtTheDesk : public ::testing::TestWithParam<DeskCase> {};

TEST_P(GoneAtTheDesk, WhileBeingServedItPaysNothingAndTheDeskServesTheNext) {
  VisitorFarm f(oneDesk());
  CashDesk* d = firstDesk(f);
  const double money = f.state().money();
  Visitor* v = atTheDesk(f, 50);
  ASSERT_GE(f.runUntil(10, [&] { return d->serving; }), 0);
  f.run(GetParam().secondsIntoService);
  f.game().destroy(&v->gameObject());
  f.run(16);  // the desk notices when its current wait ends, at the latest the service time
  EXPECT_FALSE(d->serving);
  EXPECT_FALSE(d->progressBar->activeSelf());
  EXPECT_DOUBLE_EQ(f.state().money(), money);
  EXPECT_EQ(f.state().servedVisitorCount, 0);

  Visitor* next = atTheDesk(f, 30);
  ASSERT_GE(f.runUntil(30, [&] { return next->isLeaving(); }), 0);
  f.run(0.3);  // counted as the service ends
  EXPECT_DOUBLE_EQ(f.state().money(), money + 30);
  EXPECT_EQ(f.state().servedVisitorCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, GoneAtTheDesk,
                         ::testing::Values(DeskCase{"AsItIsCalled", 0}, DeskCase{"MidService", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoneAtTheDesk, FromTheQueueTheOnesBehindMoveUpAndAreServed) {
  VisitorFarm f(oneDesk());
  CashDesk* d = firstDesk(f);
  GameObject* blocker = f.game().createObject("Blocker", d->serviceSpot);  // nobody is called yet
  const double money = f.state().money();
  Visitor* first = atTheDesk(f, 40);
  f.run(0.5);
  Visitor* gone = atTheDesk(f, 1000);
  f.run(0.5);
  Visitor* last = atTheDesk(f, 60);
  f.run(3);
  ASSERT_EQ(d->queuedVisitors.size(), 3u);

  f.game().destroy(&gone->gameObject());
  f.game().destroy(blocker);
  ASSERT_GE(f.runUntil(60, [&] { return first->isLeaving() && last->isLeaving(); }), 0)
      << "the visitor behind the gone one took its place";
  f.run(0.3);
  EXPECT_DOUBLE_EQ(f.state().money(), money + 40 + 60);
  EXPECT_EQ(f.state().servedVisitorCount, 2);
  EXPECT_TRUE(d->queuedVisitors.empty());
  EXPECT_EQ(d->waitingCount, 0);
}

}  // namespace
}  // namespace bc::testing
