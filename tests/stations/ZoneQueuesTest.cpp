// The zone in front of a pen: who joins which queue, who is turned away,
// calling, the service sequence and queues whose visitors have gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

using testing::StationFarm;

// Gives 1 to 3 for the queue that holds the visitor and 0 when it is in none, so 0 also serves as
// the expected value for a visitor turned away. The lowest queue wins if a visitor were ever
// listed twice.
int queueOf(StationZone& z, const Visitor* v) {
  for (int k = 1; k <= 3; ++k)
    for (const auto& q : z.queue(k))
      if (q == v) return k;
  return 0;
}

// n visitors heading for zone i, each nearer the zone than the one before so
// a single search considers them all, in this order.
std::vector<Visitor*> line(StationFarm& farm, int i, int n) {
  const platform::Vec3 at = farm.zone(i).gameObject().position();
  std::vector<Visitor*> out;
  for (int k = 0; k < n; ++k) {
    // The first visitor stands 9.0 from the zone, the sixth at 7.5 and the twenty-sixth at 1.5.
    // Past k = 30 the offset turns negative and distances grow again, which would break the order
    // the tests rely on.
    Visitor& v = farm.visitor(at + platform::Vec3{0, 0, 9.0f - 0.3f * static_cast<float>(k)});
    v.arrange({.targetStationNumber = farm.zone(i).zoneNumber, .wantsToQueue = true});
    out.push_back(&v);
  }
  return out;
}

// The expected queue numbers are listed in the order line() creates the visitors.
struct RotationCase {
  int workers;
  std::vector<int> queues;
};

class QueueRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(QueueRotation, OneQueuePerWorker) {
  const RotationCase& c = GetParam();
  StationFarm farm;
  // No animals are stocked, so nobody is called during the run and all six visitors are still
  // queued when the counts are checked.
  AnimalStation& st = farm.open(0, c.workers);
  const auto visitors = line(farm, 0, 6);
  farm.run(0.9);
  StationZone& z = farm.zone(0);
  std::vector<int> got;
  for (Visitor* v : visitors) {
    // The numbers are gathered and compared as one list, so a failure prints the whole rotation
    // and not a single visitor's queue.
    got.push_back(queueOf(z, v));
    EXPECT_EQ(v->gameObject().tag(), "NoMusteri");
    EXPECT_TRUE(v->inZoneQueue());
    EXPECT_EQ(v->queuedStation(), &st);
    EXPECT_TRUE(v->browsingZone());
    EXPECT_EQ(v->browseCentre(), z.gameObject().position());
  }
  EXPECT_EQ(got, c.queues);
  EXPECT_EQ(z.waitingCount, 6);
  // With one worker this is 6 + 0 + 0, with two 3 + 3 + 0 and with three 2 + 2 + 2.
  EXPECT_EQ(z.queueCount1 + z.queueCount2 + z.queueCount3, 6);
  EXPECT_EQ(z.queueCount1, static_cast<int>(z.queue1.size()));
  EXPECT_EQ(st.foodStock, 20 - 6) << "each visitor taken into a queue eats one unit";
  // A timer left running since the start would read about 0.9 here; a value under 0.2 means it was
  // reset after the 0.7 s mark.
  EXPECT_LT(z.secondsSinceJoin, 0.2f) << "joining restarts the search timer";
}

INSTANTIATE_TEST_SUITE_P(Workers, QueueRotation,
                         ::testing::Values(RotationCase{1, {1, 1, 1, 1, 1, 1}}, RotationCase{2, {1, 2, 1, 2, 1, 2}},
                                           RotationCase{3, {1, 2, 3, 1, 2, 3}}),
                         [](const auto& info) { return "w" + std::to_string(info.param.workers); });

// Each case makes the last visitor of the line the one refused, either because the queue is full
// or because of the animal it leads.
struct TurnAwayCase {
  const char* name;
  int waiting;      // visitors already queued
  bool ownsAnimal;  // the newcomer leads an animal
};

class TurnedAway : public ::testing::TestWithParam<TurnAwayCase> {};

TEST_P(TurnedAway, WithTheUnhappySignAndAReport) {
  const TurnAwayCase& c = GetParam();
  StationFarm farm;
  farm.open(0);
  // One more than the number expected to queue: 25 + 1 visitors for the full queue, 2 + 1 for the
  // animal owner. The extra one is last in the line, so the search reaches it after the others
  // have joined.
  auto visitors = line(farm, 0, c.waiting + 1);
  Visitor& late = *visitors.back();
  if (c.ownsAnimal) late.arrange({.boughtAnimal = farm.station(0).animalPool->child(0)->getComponent<Animal>()});
  std::vector<ZoneTurnedVisitorAway> told;
  // Subscribed before the run, because the event is sent while the frames run and a later listener
  // would miss it.
  auto heard = farm.game().events().subscribe<ZoneTurnedVisitorAway>(
      [&](const ZoneTurnedVisitorAway& e) { told.push_back(e); });
  farm.run(0.9);
  // This has to stop the test on failure, since told[0] is read straight after.
  ASSERT_EQ(told.size(), 1u) << "the complaint report hears of it once";
  EXPECT_EQ(told[0].stationName, "Chicken");
  EXPECT_EQ(told[0].stationNumber, farm.station(0).stationNumber);
  StationZone& z = farm.zone(0);
  EXPECT_EQ(z.waitingCount, c.waiting);
  EXPECT_EQ(queueOf(z, &late), 0);
  EXPECT_EQ(late.targetStationNumber(), 500);
  EXPECT_EQ(late.gameObject().tag(), "Musteri");
  EXPECT_EQ(late.problemCode(), 1);
  EXPECT_EQ(late.problemStationName(), "Chicken");
  EXPECT_TRUE(StationFarm::signShown(late, 0));
  EXPECT_FALSE(late.inZoneQueue());
  // The bound leaves out the last visitor, the one refused. The others are all in queue 1 because
  // the station has one worker, which also shows that the refusal did not disturb them.
  for (std::size_t k = 0; k + 1 < visitors.size(); ++k) EXPECT_EQ(queueOf(z, visitors[k]), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedAway,
                         ::testing::Values(TurnAwayCase{"TheTwentySixthWithOneWorker", 25, false},
                                           TurnAwayCase{"AVisitorWithAnAnimal", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three visitors each miss exactly one condition for joining: the first heads for another zone,
// the second does not want to queue and the third is too far away.
TEST(ZoneSearch, OnlyVisitorsHeadingHereAndWantingToQueueJoin) {
  StationFarm farm;
  farm.open(0);
  StationZone& z = farm.zone(0);
  const platform::Vec3 at = z.gameObject().position();
  Visitor& elsewhere = farm.visitor(at + platform::Vec3{0, 0, 8});
  elsewhere.arrange({.targetStationNumber = z.zoneNumber + 1, .wantsToQueue = true});
  Visitor& browsing = farm.visitor(at + platform::Vec3{0, 0, 7});
  browsing.arrange({.targetStationNumber = z.zoneNumber});
  // The line() helper starts at 9.0 and its visitors do join, so the search radius lies between
  // that and 10.5.
  Visitor& far = farm.visitor(at + platform::Vec3{0, 0, 10.5f});
  far.arrange({.targetStationNumber = z.zoneNumber, .wantsToQueue = true});
  farm.run(1);
  EXPECT_EQ(z.waitingCount, 0);
  EXPECT_EQ(elsewhere.problemCode(), 0) << "not heading here: left alone";
  EXPECT_FALSE(elsewhere.browsingZone());
  EXPECT_TRUE(browsing.browsingZone()) << "within reach it browses around the zone";
  EXPECT_EQ(browsing.browseCentre(), at);
  EXPECT_EQ(browsing.gameObject().tag(), "Musteri");
  EXPECT_FALSE(far.browsingZone()) << "beyond the search radius";
  EXPECT_EQ(far.problemCode(), 0);
  // Only the wish to queue is set. The target given earlier has to survive this call, or the
  // visitor would not join below.
  browsing.arrange({.wantsToQueue = true});
  // So short a run is enough because nobody has joined yet, so no join has restarted the search
  // timer.
  farm.run(0.1);
  EXPECT_EQ(queueOf(z, &browsing), 1);
}

TEST(ZoneService, OneServiceFromCallToFreeSlot) {
  StationFarm::Options o;
  o.permanentEarningsBonus = 50;
  StationFarm farm(o);
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  StationZone& z = farm.zone(0);
  Visitor& v = farm.queuer(0);
  platform::NavAgent* worker = z.workerAgent1;
  platform::GameObject* speech = worker->gameObject().child(2);
  ASSERT_NE(speech, nullptr);
  // The zone took its service time when it first ran, before the purchase.
  EXPECT_FLOAT_EQ(z.serviceSeconds, 0.7f);

  int frames = 0;
  // The limit of 120 frames, 2 s at 60 frames a second, turns a zone that never serves into a
  // failed assertion instead of an endless loop.
  while (!z.serving1 && frames < 120) {
    farm.frame();
    ++frames;
  }
  ASSERT_TRUE(z.serving1);
  EXPECT_EQ(z.calledVisitor1, &v);
  EXPECT_DOUBLE_EQ(v.debt(), 9) << "first station, PermanentKazanc 50";
  EXPECT_TRUE(v.engagedAtZone());
  EXPECT_TRUE(v.calledToServiceSlot());
  EXPECT_FALSE(v.nav->enabled());
  EXPECT_TRUE(v.modelAnimator->getBool("konusma"));
  EXPECT_TRUE(speech->activeSelf());
  EXPECT_FALSE(worker->mayMove());
  // The visitor leaves the queue and both counts when it is called, not when its service ends.
  EXPECT_EQ(z.queueCount1, 0);
  EXPECT_EQ(z.waitingCount, 0);
  // One unit of 20 went when the visitor joined; the call itself takes no more.
  EXPECT_EQ(st.foodStock, 19);

  // The expected 0.95 s is 57 frames, and the tolerance of 2.5 frames accepts counts from 55 to
  // 59.
  int serving = 0;
  while (z.serving1 && serving < 300) {
    farm.frame();
    ++serving;
  }
  // 0.7 s of talk and 0.25 s of handing over.
  EXPECT_NEAR(serving / 60.0, 0.95, 2.5 / 60.0);
  ASSERT_NE(v.boughtAnimal(), nullptr);
  EXPECT_EQ(v.boughtAnimal()->ownerVisitor, &v);
  EXPECT_EQ(v.boughtAnimal()->buyerFollowPoint, v.animalFollowPoint);
  EXPECT_EQ(st.youngAnimalCount, 0);
  // The bill set at the call outlives the service: handing over the animal does not clear it.
  EXPECT_DOUBLE_EQ(v.debt(), 9);
  EXPECT_EQ(v.gameObject().tag(), "Musteri");
  EXPECT_EQ(v.targetStationNumber(), -1);
  EXPECT_FALSE(v.calledToServiceSlot());
  EXPECT_FALSE(v.engagedAtZone());
  EXPECT_TRUE(v.nav->enabled());
  EXPECT_FALSE(v.modelAnimator->getBool("konusma"));
  EXPECT_FALSE(speech->activeSelf());
  EXPECT_TRUE(worker->mayMove());
  EXPECT_EQ(worker->destination(), z.workerHomes[0]);
  EXPECT_EQ(z.calledVisitor1, nullptr);
  EXPECT_GE(z.happyRoll, 1);
  EXPECT_LE(z.happyRoll, 9);
  // The roll is random, so the test reads it back and checks that the happy sign shows for a 1 and
  // for no other value.
  EXPECT_EQ(StationFarm::signShown(v, 1), z.happyRoll == 1);
  EXPECT_FALSE(StationFarm::signShown(v, 0));
  EXPECT_FALSE(StationFarm::signShown(v, 4));
  EXPECT_FLOAT_EQ(z.serviceSeconds, 7.5f) << "later services take the station's current time";
}

TEST(ZoneService, AboutOneServedVisitorInNineIsHappy) {
  // On the walk mesh, so each worker walks to whichever visitor its queue holds.
  StationFarm::Options o;
  o.mesh = true;
  StationFarm farm(o);
  AnimalStation& st = farm.open(0, 3);
  st.processSeconds = 1;  // 0.7 s services
  StationZone& z = farm.zone(0);
  int served = 0, happy = 0;
  for (int round = 0; round < 40; ++round) {
    // Three visitors join per round and each eats a unit, so 20 units without a refill would run
    // out in the seventh round.
    st.foodStock = 20;
    farm.stock(st, 3);
    const auto v = line(farm, 0, 3);
    // The slots are checked as well as the animals, so a round normally ends only when all three
    // workers are free for the next one.
    auto busy = [&] {
      return !v[0]->boughtAnimal() || !v[1]->boughtAnimal() || !v[2]->boughtAnimal() || z.serving1 || z.serving2 || z.serving3;
    };
    // A round that hits the limit of 900 frames, 15 s, does not fail here; it shows up as a served
    // total below 120.
    for (int f = 0; f < 900 && busy(); ++f) farm.frame();
    for (Visitor* x : v) {
      served += x->boughtAnimal() != nullptr;
      happy += StationFarm::signShown(*x, 1);
      // Home, out of the way of the next round, and the animal back in its pool.
      if (x->boughtAnimal()) x->boughtAnimal()->returnToPool();
      x->gameObject().setActive(false);
    }
  }
  EXPECT_EQ(served, 120);
  // One in nine of 120 is about 13; a sign on every visitor or on none is a fault.
  EXPECT_GE(happy, 4);
  // For 120 rolls at one in nine the standard deviation is about 3.4, so the band reaches roughly
  // 2.7 deviations below the mean and 3.7 above it.
  EXPECT_LE(happy, 26);
}

struct IdleCase {
  const char* name;
  bool food, stock;
};

class ZoneIdle : public ::testing::TestWithParam<IdleCase> {};

TEST_P(ZoneIdle, APenWithoutFoodOrStockCallsNobody) {
  const IdleCase& c = GetParam();
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  if (c.stock) farm.stock(st, 2);
  if (!c.food) st.foodStock = 0;
  Visitor& v = farm.queuer(0);
  // Well beyond the 2 s within which a supplied pen has to start serving in the full service test,
  // so a call that was merely late would still be caught.
  farm.run(3);
  StationZone& z = farm.zone(0);
  EXPECT_EQ(queueOf(z, &v), 1) << "the visitor keeps waiting";
  EXPECT_EQ(z.queueCount1, 1);
  EXPECT_EQ(z.calledVisitor1, nullptr);
  EXPECT_FALSE(z.serving1);
  EXPECT_FALSE(v.calledToServiceSlot());
  EXPECT_EQ(v.gameObject().tag(), "NoMusteri");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoneIdle,
                         ::testing::Values(IdleCase{"NoFood", false, true}, IdleCase{"NoStock", true, false},
                                           IdleCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZoneService, AStockThatRunsOutMidServiceClearsTheBill) {
  StationFarm::Options o;
  o.permanentEarningsBonus = 50;
  StationFarm farm(o);
  AnimalStation& st = farm.open(0, 2);
  farm.stock(st, 1);
  Visitor& a = farm.queuer(0, 1);
  Visitor& b = farm.queuer(0, 2);
  // The moment has to fall after both calls but before either service, 0.95 s long, can finish. A
  // longer run would miss the state in which two visitors compete for one animal.
  farm.run(0.85);
  StationZone& z = farm.zone(0);
  ASSERT_TRUE(z.serving1 && z.serving2) << "both called while one animal was left";
  EXPECT_DOUBLE_EQ(a.debt(), 9);
  EXPECT_DOUBLE_EQ(b.debt(), 9);
  farm.run(1.2);
  EXPECT_FALSE(z.serving1 || z.serving2);
  // Either visitor may get the animal, so the roles are read from the result. If neither did, b is
  // taken as lucky and the assertion below fails.
  Visitor& lucky = a.boughtAnimal() ? a : b;
  Visitor& unlucky = a.boughtAnimal() ? b : a;
  ASSERT_NE(lucky.boughtAnimal(), nullptr);
  EXPECT_EQ(unlucky.boughtAnimal(), nullptr);
  EXPECT_DOUBLE_EQ(lucky.debt(), 9);
  EXPECT_DOUBLE_EQ(unlucky.debt(), 0);
  EXPECT_TRUE(StationFarm::signShown(unlucky, 0));
  EXPECT_FALSE(StationFarm::signShown(unlucky, 1));
  EXPECT_EQ(unlucky.gameObject().tag(), "Musteri");
}

// Ways a queued visitor can be gone before its turn.
enum class Gone { Pooled, ReusedElsewhere, CountAboveEntries };

struct StuckCase {
  const char* name;
  Gone how;
};

class StuckQueue : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckQueue, CountsFollowTheLiveEntries) {
  const StuckCase& c = GetParam();
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  StationZone& z = farm.zone(0);
  auto waiting = line(farm, 0, 3);
  // With no stock yet nobody is called, so all three entries are still in the queue when the
  // visitors vanish.
  farm.run(0.9);
  ASSERT_EQ(z.queueCount1, 3);
  ASSERT_EQ(z.waitingCount, 3);
  switch (c.how) {
    case Gone::Pooled:
      for (Visitor* v : waiting) v->gameObject().setActive(false);
      break;
    case Gone::ReusedElsewhere:
      for (Visitor* v : waiting) {
        // These visitors stay active, so the zone cannot recognise the stale entries by inactive
        // objects alone; only the tag and the target have changed.
        v->gameObject().setTag("Musteri");
        v->arrange({.targetStationNumber = 0});
      }
      break;
    case Gone::CountAboveEntries:
      for (Visitor* v : waiting) v->gameObject().setActive(false);
      // This frame lets the zone drop the pooled visitors first, so the count set next stands
      // against an empty queue.
      farm.frame();
      z.queueCount1 = 3;  // a count nobody in the queue stands for
      break;
  }
  // A single frame has to be enough to bring the counts back in line.
  farm.frame();
  EXPECT_EQ(z.queueCount1, 0);
  EXPECT_TRUE(z.queue1.empty());
  EXPECT_EQ(z.waitingCount, 0);

  // The zone serves again: a newcomer is called and sold an animal.
  farm.stock(st, 1);
  Visitor& next = farm.queuer(0);
  farm.run(2.5);
  EXPECT_NE(next.boughtAnimal(), nullptr);
  EXPECT_EQ(z.queueCount1, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckQueue,
                         ::testing::Values(StuckCase{"VisitorsBackInThePool", Gone::Pooled},
                                           StuckCase{"VisitorsReusedForAnotherVisit", Gone::ReusedElsewhere},
                                           StuckCase{"CountAboveTheEntries", Gone::CountAboveEntries}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StuckQueue, ACalledVisitorThatLeavesFreesTheSlot) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  StationZone& z = farm.zone(0);
  // Too far from the worker to meet it: the walk never ends without a mesh.
  Visitor& v = farm.visitor(z.gameObject().position() + platform::Vec3{3, 0, 0});
  v.arrange({.targetStationNumber = z.zoneNumber, .wantsToQueue = true});
  farm.run(1);
  ASSERT_EQ(z.calledVisitor1, &v);
  EXPECT_EQ(z.workerAgent1->destination(), v.gameObject().position());
  v.gameObject().setActive(false);
  farm.frame();
  EXPECT_EQ(z.calledVisitor1, nullptr);
  EXPECT_EQ(z.queueCount1, 0);
  // The worker was already on its way to the visitor, so dropping the call must also send it home.
  EXPECT_EQ(z.workerAgent1->destination(), z.workerHomes[0]);
  Visitor& next = farm.queuer(0);
  farm.run(2.5);
  // Only one animal was stocked, so this sale also shows that the abandoned call did not use it
  // up.
  EXPECT_NE(next.boughtAnimal(), nullptr);
}

}  // namespace
}  // namespace bc
