// The bus on the first farm: its run along the road (arrive, stop, let out,
// leave), the visitors it takes from the stand, how it spares the visitor
// pool, and a day of the farm with the bus and the ship played through the
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/nav/NavWorld.h"
#include "tests/support/ScriptedGame.h"
#include "tests/visitors/BusShipFarm.h"

namespace bc::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

VisitorFarmOptions withAStation() {
  VisitorFarmOptions o;
  o.opened = 1;
  return o;
}

TEST(BusRun, ArrivesStopsLetsItsGroupOutAndDrivesOff) {
  BusShipFarm f(withAStation());
  BusManager& bus = f.bus();
  // Visitors head for a desk at once and turn back at the gate: the test
  // follows the bus, not the visit.
  f.game().destroy(f.game().find("CheckAvaliableStores"));
  f.run(0.05);
  f.setOpen({0});

  EXPECT_FALSE(bus.running());
  EXPECT_FALSE(f.busModel()->activeSelf()) << "no bus on the road before the first run";
  const double started = f.runUntil(5, [&] { return bus.running(); });
  EXPECT_NEAR(started, 2.0, 0.15) << "the first bus comes 2 s after the start";
  EXPECT_TRUE(f.busModel()->activeSelf());
  EXPECT_EQ(bus.busAnimator->state(), "OtobusAnimationGo");
  EXPECT_EQ(bus.runsStarted, 1);
  EXPECT_GE(bus.passengerCount, 5);
  EXPECT_LE(bus.passengerCount, 10);
  const Vec3 entry = f.game().find("Otobus")->position();
  EXPECT_LT(entry.x, -70.0f) << "it drives in from the west end of the road";

  // Driving in: it moves east along the road until it stops after 13 s.
  f.run(6);
  const Vec3 midway = f.game().find("Otobus")->position();
  EXPECT_GT(midway.x, entry.x + 20);
  EXPECT_NEAR(midway.z, entry.z, 0.01f) << "on its lane";
  EXPECT_TRUE(f.arrivals(false).empty()) << "nobody steps off before the stop";
  const double toStop = f.runUntil(10, [&] { return bus.stoppedToUnload; });
  EXPECT_NEAR(6 + toStop, BusManager::kStopsAt, 0.1);
  const Vec3 stopAt = f.game().find("Otobus")->position();
  EXPECT_NEAR(stopAt.x, f.game().find("OtobusDuragi")->position().x, 0.2f) << "level with the stop";
  EXPECT_FLOAT_EQ(bus.busAnimator->speed, 0);

  // Unloading: one visitor every 0.8 s; the bus stands still until the last.
  std::vector<double> stepOffs;
  std::size_t seen = f.arrivals(false).size();
  EXPECT_EQ(seen, 1u) << "the first visitor steps off at once";
  stepOffs.push_back(0);
  for (int frame = 1; frame < 12 * 60 && bus.stoppedToUnload; ++frame) {
    f.run(1.0 / 60);
    if (bus.stoppedToUnload) {
      EXPECT_EQ(f.game().find("Otobus")->position(), stopAt) << "frame " << frame;
    }
    if (f.arrivals(false).size() > seen) {
      seen = f.arrivals(false).size();
      stepOffs.push_back(frame / 60.0);
      Vec3 d = bus.lastVisitorOut->position() - f.game().find("OtobusDuragi")->position();
      d.y = 0;
      EXPECT_LT(d.length(), 1.0f)
          << "steps off at the stop";
    }
  }
  ASSERT_EQ(static_cast<std::int32_t>(seen), bus.passengerCount);
  for (std::size_t i = 1; i < stepOffs.size(); ++i) EXPECT_NEAR(stepOffs[i] - stepOffs[i - 1], 0.8, 0.03);
  EXPECT_FLOAT_EQ(bus.busAnimator->speed, 1) << "it drives on with the last visitor";
  for (Visitor* v : f.arrivals(false)) {
    EXPECT_EQ(v->vehicle(), &f.stand()) << "bus visitors go home to the stand";
    EXPECT_FALSE(v->cameByShip());
    EXPECT_EQ(v->gameObject().parent(), nullptr) << "out of the pool";
  }

  // Driving off: 11 more seconds on the route, then the run is over.
  const double off = f.runUntil(15, [&] { return !bus.running(); });
  EXPECT_NEAR(off, BusManager::kGoneAt - BusManager::kStopsAt, 0.1);
  EXPECT_FALSE(f.busModel()->activeSelf());
  EXPECT_FLOAT_EQ(bus.timeOnRoute, 0);
  EXPECT_GT(f.game().find("Otobus")->position().x, 70.0f) << "gone at the east end";

  // The next run comes one interval after this one ended, with a smaller group.
  const double next = f.runUntil(70, [&] { return bus.running(); });
  EXPECT_NEAR(next, bus.runInterval, 0.1);
  EXPECT_EQ(bus.runsStarted, 2);
  EXPECT_GE(bus.passengerCount, 2);
  EXPECT_LE(bus.passengerCount, 7);
  EXPECT_LT(f.game().find("Otobus")->position().x, -70.0f) << "each run starts at the beginning of the route";
}

TEST(BusRun, GroupSizesOfTheFirstAndLaterRuns) {
  std::set<std::int32_t> first, later;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    BusShipFarm f(withAStation());
    f.game().random().reseed(seed);
    BusManager& bus = f.bus();
    bus.runInterval = 1;  // back to back
    for (int run = 0; run < 4; ++run) {
      ASSERT_GE(f.runUntil(30, [&] { return bus.running(); }), 0);
      (run == 0 ? first : later).insert(bus.passengerCount);
      ASSERT_GE(f.runUntil(40, [&] { return !bus.running(); }), 0);
    }
  }
  EXPECT_GE(*first.begin(), 5);
  EXPECT_LE(*first.rbegin(), 10);
  EXPECT_GE(*later.begin(), 2);
  EXPECT_LE(*later.rbegin(), 7);
  EXPECT_GT(later.size(), 3u) << "later groups vary";
}

TEST(BusRun, NoBusBeforeTheFirstStationButItComesAsSoonAsOneIsBought) {
  BusShipFarm f;
  f.run(150);
  EXPECT_FALSE(f.bus().running());
  EXPECT_EQ(f.bus().runsStarted, 0);
  EXPECT_GT(f.bus().timer, 150.0f) << "the interval kept counting";
  f.state().openedStationCount = 1;
  f.run(0.05);
  EXPECT_TRUE(f.bus().running());
}

// ---------------------------------------------------------------- the stand

TEST(BusStand, TheBusTakesThoseWaitingWhenItStopsAndLeavesLaterOnesForTheNext) {
  BusShipFarm f(withAStation());
  BusManager& bus = f.bus();
  Animal* led = f.animal();
  Animal* shipLed = f.animal();
  Visitor* byBus = f.leavingAtTheStand(false);
  Visitor* byBusWithAnimal = f.leavingAtTheStand(false, led);
  Visitor* byShip = f.leavingAtTheStand(true, shipLed);
  f.run(0.5);
  for (Visitor* v : {byBus, byBusWithAnimal, byShip}) {
    ASSERT_TRUE(v->gameObject().compareTag("OtobusBekliyorum"));
    const Vec3 spot = v->targetDestination();
    const Vec3 stand = f.stand().gameObject().position();
    EXPECT_GE(spot.x - stand.x, -2.01f);
    EXPECT_LE(spot.x - stand.x, 1.01f);
    EXPECT_GE(spot.z - stand.z, -2.01f);
    EXPECT_LE(spot.z - stand.z, 1.01f);
  }
  const platform::Ref<GameObject> shipVisitor(&byShip->gameObject());
  const std::size_t pooled = f.pool().childCount();

  ASSERT_GE(f.runUntil(20, [&] { return bus.stoppedToUnload; }), 0);
  // A visitor reaching the stand while the bus stands there waits for the next one.
  Visitor* late = f.leavingAtTheStand(false);
  f.run(0.05);
  ASSERT_TRUE(late->gameObject().compareTag("OtobusBekliyorum"));

  EXPECT_EQ(bus.collected.size(), 3u);
  for (Visitor* v : {byBus, byBusWithAnimal}) {
    EXPECT_FALSE(v->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(v->gameObject().parent(), &f.pool());
    EXPECT_EQ(v->boughtAnimal(), nullptr);
  }
  EXPECT_EQ(shipVisitor, nullptr) << "the ship's visitor leaves for good";
  EXPECT_EQ(bus.collected[2], nullptr);
  for (Animal* a : {led, shipLed}) {
    EXPECT_FALSE(a->gameObject().activeSelf()) << "animals go back to their pool";
    EXPECT_EQ(a->gameObject().parent(), a->homePool);
    EXPECT_EQ(a->ownerVisitor, nullptr);
    EXPECT_EQ(a->buyerFollowPoint, nullptr);
  }
  // The pool got both bus visitors back; the group stepping off took from it meanwhile.
  EXPECT_GE(f.pool().childCount() + f.arrivals(false).size(), pooled + 2);

  ASSERT_GE(f.runUntil(30, [&] { return !bus.running(); }), 0);
  EXPECT_TRUE(late->gameObject().activeInHierarchy());
  f.run(30);
  EXPECT_TRUE(late->gameObject().compareTag("OtobusBekliyorum"));
  EXPECT_LT(Vec3::distance(late->gameObject().position(), f.stand().gameObject().position()), 3.5f)
      << "it stays at its spot and does not wander off while waiting";
  bus.runInterval = 1;
  ASSERT_GE(f.runUntil(20, [&] { return bus.stoppedToUnload; }), 0);
  EXPECT_FALSE(late->gameObject().activeSelf()) << "collected by the next bus";
}

// ---------------------------------------------------------------- the pool

TEST(BusPool, TakesFromThePoolOnlyWhileItHoldsMoreThanThreeAndMakesTheRest) {
  struct Case {
    int pooled, group, fromPool;
  };
  // The farm starts with 8 pooled visitors; the first bus may ask for 10.
  const Case cases[] = {{8, 10, 5}, {8, 5, 5}, {4, 7, 1}, {3, 6, 0}, {0, 5, 0}, {12, 2, 2}};
  for (const Case& c : cases) {
    BusShipFarm f;  // no station: no run of its own, the stop is asked for directly
    GameObject& pool = f.pool();
    while (static_cast<int>(pool.childCount()) > c.pooled) {
      GameObject* o = pool.child(0);
      o->setParent(nullptr, false);
      f.game().destroy(o);
    }
    while (static_cast<int>(pool.childCount()) < c.pooled) TrafficTemplates::visitor(f.game(), &pool, false);
    std::set<GameObject*> before(pool.children().begin(), pool.children().end());

    f.bus().passengerCount = c.group;
    f.bus().startLettingOut();
    std::size_t least = pool.childCount();
    for (int frame = 0; frame < 10 * 60; ++frame) {
      f.run(1.0 / 60);
      least = std::min(least, pool.childCount());
    }
    const auto out = f.arrivals(false);
    ASSERT_EQ(static_cast<int>(out.size()), c.group) << c.pooled << " pooled, group of " << c.group;
    const auto fromPool = std::count_if(out.begin(), out.end(), [&](Visitor* v) { return before.count(&v->gameObject()) > 0; });
    EXPECT_EQ(fromPool, c.fromPool) << c.pooled << " pooled, group of " << c.group;
    EXPECT_EQ(static_cast<int>(least), std::min(c.pooled, std::max(3, c.pooled - c.group)))
        << "the pool keeps its reserve of three";
    for (Visitor* v : out) EXPECT_EQ(v->vehicle(), &f.stand());
  }
}

// ---------------------------------------------------------------- the layouts

// Every farm: a visitor stepping off the bus or the ship reaches the start
// point, and one leaving through the exit gate reaches the stand.
class BusShipLayouts : public ::testing::TestWithParam<int> {};

TEST_P(BusShipLayouts, StopLandingAndStandAreWalkable) {
  using platform::NavAgentType;
  using platform::NavVec3;
  const nlohmann::json farm = FarmLayout::load(BC_SOURCE_ASSET_DIR, GetParam());
  platform::NavWorld world(FarmLayout::navLayout(farm));
  ASSERT_TRUE(world.buildReport().built);
  auto nav = [](const nlohmann::json& v) { return NavVec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; };
  const auto& pts = farm["points"];
  struct Walk {
    const char* what;
    NavVec3 from, to;
    float within;
  };
  const Walk walks[] = {
      {"bus stop to the start point", nav(farm["bus"]["stop"]), nav(pts["Start"]), 5},
      {"ship landing to the start point", nav(farm["ship"]["landing"]), nav(pts["Start"]), 5},
      {"exit gate to the stand", nav(pts["CikisKapisi"]), nav(farm["bus"]["stand"]), 3},
  };
  for (const Walk& w : walks) {
    const auto id = world.addAgent(NavAgentType::Person, w.from);
    world.setSpeed(id, 6);
    world.setArrivalDistance(id, 0.3f);
    world.setDestination(id, w.to);
    for (int f = 0; f < 60 * 60 && !world.arrived(id); ++f) world.step(1.0f / 60);
    const NavVec3 p = world.position(id);
    const float dx = p.x - w.to.x, dz = p.z - w.to.z;
    EXPECT_TRUE(world.arrived(id) && dx * dx + dz * dz < w.within * w.within) << w.what << " on farm " << GetParam();
    world.removeAgent(id);
  }
  // The bus stops on the road, level with its stop.
  const auto& route = farm["bus"]["route"];
  bool stopsThere = false;
  for (const auto& p : route)
    stopsThere |= p["t"].get<float>() == BusManager::kStopsAt && p["at"][0] == farm["bus"]["stop"][0];
  EXPECT_TRUE(stopsThere);
  EXPECT_FLOAT_EQ(route.back()["t"].get<float>(), BusManager::kGoneAt);
}

INSTANTIATE_TEST_SUITE_P(Ages, BusShipLayouts, ::testing::Range(1, 8));

// ---------------------------------------------------------------- a day on the farm

// Played as a player plays: the first station bought through the central
// building, the barn tapped when the pen runs out; the ship is called by its
// operation, as the reward that calls it is not there yet.
class BusShipDay : public ::testing::Test {
 protected:
  ScriptedGame play{"bc-busship", 21};
  void sh(const std::string& script) { play.sh(script); }
  Game& game() { return play.game(); }

  std::vector<Visitor*> visitors() {
    std::vector<Visitor*> out;
    for (platform::Component* c : game().componentsOfType(Visitor::kTypeName)) out.push_back(static_cast<Visitor*>(c));
    return out;
  }

  // Runs in quarter seconds, counting visitors as they pass the start point
  // and checking that the farm counts exactly those between start and gate.
  std::set<platform::GameObject*> passedBefore;
  int passes = 0;
  void playFor(double seconds, const std::function<void()>& each = {}) {
    for (int q = 0; q < static_cast<int>(seconds * 4); ++q) {
      sh("run 0.25\n");
      std::set<platform::GameObject*> passed;
      int onFarm = 0;
      for (Visitor* v : visitors()) {
        if (v->passedStartPoint()) passed.insert(&v->gameObject());
        onFarm += v->passedStartPoint() && !v->passedExitGate();
      }
      for (platform::GameObject* o : passed) passes += passedBefore.count(o) == 0;
      passedBefore = std::move(passed);
      ASSERT_EQ(game().state().activeVisitorCount, onFarm) << "counted from the start point to the exit gate";
      AnimalStation* st = play.station(0);
      if (st->isStarving && !st->foodOnTheWay) sh("tap Farm/AlisverisSepeti\nrun 0.5\n");
      if (each) each();
    }
  }
};

TEST_F(BusShipDay, TheBusAndTheShipBringVisitorsWhoAreCountedAndLeaveByBus) {
  sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  auto* bus = game().findObjectOfType<BusManager>();
  auto* ship = game().findObjectOfType<ShipManager>();
  ASSERT_TRUE(bus && ship);
  sh("run 10\n");
  EXPECT_FALSE(bus->running()) << "no bus while the farm has no station";

  sh("tap Farm/MerkezUpgrades\nrun 0.5\npress UpgradeCanvas/BuyStationList/Satirlar/Satir1/SatinAl\nrun 0.2\n"
     "press UpgradeCanvas/BuyStationList/Kapat\nrun 0.5\n");
  ASSERT_TRUE(play.station(0)->isBought);
  EXPECT_TRUE(bus->running()) << "the interval ran on, so the first bus comes at once";
  const std::int32_t firstGroup = bus->passengerCount;

  // The first run: let out at the stop, every one of them counted at the start point.
  playFor(36);
  EXPECT_FALSE(bus->running());
  std::vector<platform::Ref<Visitor>> byBus;
  for (Visitor* v : visitors())
    if (v->cameByBusOrShip()) byBus.emplace_back(v);
  ASSERT_EQ(static_cast<std::int32_t>(byBus.size()), firstGroup);
  for (const auto& v : byBus) EXPECT_TRUE(v->passedStartPoint());
  EXPECT_EQ(game().state().issuedTicketCount, passes) << "one ticket per visitor through the start point";

  // The ship, called for 24: its clowns step off while it lies alongside.
  sh("call @GemiManager GemiyiCagir 24\n");
  std::vector<platform::Ref<platform::GameObject>> clowns;
  double completedAt = -1, hiddenAt = -1, t = 0;
  playFor(20, [&] {
    t += 0.25;
    if (ship->complete && completedAt < 0) completedAt = t;
    if (completedAt >= 0 && hiddenAt < 0 && !ship->ship->activeSelf()) hiddenAt = t;
    for (Visitor* v : visitors())
      if (v->cameByShip() && std::find(clowns.begin(), clowns.end(), platform::Ref<platform::GameObject>(&v->gameObject())) == clowns.end())
        clowns.emplace_back(&v->gameObject());
  });
  EXPECT_EQ(clowns.size(), 24u);
  ASSERT_GT(completedAt, 0);
  EXPECT_NEAR(hiddenAt - completedAt, ShipManager::kLeavesAfter, 0.5);
  EXPECT_EQ(ship->visitorsLetOut, 0) << "the call is closed";

  // The day goes on until every clown has left with a bus and the first
  // group has been taken home; the served ones paid at a desk.
  const std::int32_t servedBefore = game().state().servedVisitorCount;
  const double moneyBefore = game().state().money();
  std::set<const platform::GameObject*> takenHome;
  playFor(600, [&] {
    for (const auto& o : bus->collected)
      if (GameObject* g = o.get())
        for (const auto& v : byBus)
          if (&v->gameObject() == g) takenHome.insert(g);
  });
  const auto gone = std::count_if(clowns.begin(), clowns.end(), [](const auto& r) { return r == nullptr; });
  EXPECT_EQ(gone, 24) << "every clown left with a bus, for good";
  EXPECT_GT(takenHome.size(), byBus.size() / 2) << "the first group went home by bus, into the pool";
  EXPECT_GT(bus->runsStarted, 6);
  EXPECT_GT(game().state().servedVisitorCount, servedBefore);
  EXPECT_GT(game().state().money(), moneyBefore);
  EXPECT_EQ(game().state().issuedTicketCount, passes);
}

}  // namespace
}  // namespace bc::testing
