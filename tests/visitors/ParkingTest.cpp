// Cars and parking on the first farm's real car park: when cars come, where
// they park, how they wait for their visitors and leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/Collider.h"
#include "platform/ui/Widgets.h"
#include "tests/visitors/VisitorFarm.h"
#include "visitors/Car.h"
#include "visitors/ParkingController.h"
#include "visitors/ParkingBuilding.h"
#include "visitors/ParkingBlocks.h"
#include "visitors/ComplaintReportShared.h"

namespace bc::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// Cars that have left the pool, in the order the pool lists them.
std::vector<Car*> carsOut(VisitorFarm& f) {
  // A car counts as out by its parent, whether or not it is active, and drops from the list once
  // it is back under the pool. Tests that compare sizes rely on no car returning in between.
  std::vector<Car*> out;
  for (GameObject* o : f.game().findWithTag("Araba"))
    if (o->parent() != f.game().find("ArabaPool")) out.push_back(o->getComponent<Car>());
  return out;
}

// Every visitor finishes at once with nothing to pay: it turns round at the
// start point, so cars come and go without stations on the farm.
void visitorsTurnBackAtTheGate(VisitorFarm& f) {
  f.game().destroy(f.game().find("CheckAvaliableStores"));
  f.run(0.05);
  f.setOpen({0});
}

TEST(Parking, ArrivalIntervalShrinksWithAdvertisingWithinItsBounds) {
  struct Case {
    float advertisingLevel, permanent, expected;
  };
  // A lower level means more cars. Each point is worth 0.3 s: 100 gives 30 s, 90 gives 27 and 10
  // gives 3. A permanent bonus of 20 takes 3 s off the full 30. The result stays within 2 and 30
  // s: level 0 is raised to 2, and 300 is held at 30 instead of reaching 90.
  const Case cases[] = {{100, 0, 30}, {90, 0, 27}, {100, 20, 27}, {10, 0, 3}, {0, 0, 2}, {5, 50, 2}, {300, 0, 30}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ParkingController::computeArrivalIntervalCap(c.advertisingLevel, c.permanent), c.expected)
        << c.advertisingLevel << " / " << c.permanent;

  VisitorFarmOptions o;
  o.opened = 1;
  // Enough spaces for the whole run, so that a full car park never delays a car and only the
  // interval is measured.
  o.spaces = 60;
  VisitorFarm f(o);
  visitorsTurnBackAtTheGate(f);
  auto* ctrl = f.game().findObjectOfType<ParkingController>();
  const double first = f.runUntil(10, [&] { return !carsOut(f).empty(); });
  EXPECT_NEAR(first, 4.0, 0.1) << "3 s first interval + 0.4 + 0.6 before the car leaves the spawn point";
  std::set<float> drawn;
  for (int i = 0; i < 12; ++i) {
    const std::size_t sent = carsOut(f).size();
    // `runUntil` gives a negative value when its time runs out, hence the check against 0. Its 40
    // s exceed the longest interval of 30 s.
    ASSERT_GE(f.runUntil(40, [&] { return carsOut(f).size() > sent || ctrl->spawned; }), 0);
    f.run(0.05);
    EXPECT_FLOAT_EQ(ctrl->arrivalIntervalCap, 30);
    // The draw goes from a third of the cap up to the cap: 10 to 30 s here, 1 to 3 s when the cap
    // is 3.
    EXPECT_GE(ctrl->arrivalInterval, 10.0f);
    EXPECT_LE(ctrl->arrivalInterval, 30.0f);
    // A set drops repeats, so reading the same interval twice adds nothing. One fixed interval
    // would leave a single entry.
    drawn.insert(ctrl->arrivalInterval);
    f.run(1);
  }
  EXPECT_GT(drawn.size(), 6u) << "each car draws its own interval";
}

TEST(Parking, NoCarBeforeTheFirstStationIsBought) {
  VisitorFarm f;
  // Four times the longest interval. The timer must also stay at 0: time saved up before the first
  // purchase would send a car the moment the station opened.
  f.run(120);
  EXPECT_TRUE(carsOut(f).empty());
  EXPECT_EQ(f.state().occupiedParkingSpaces, 0);
  EXPECT_FLOAT_EQ(f.game().findObjectOfType<ParkingController>()->timer, 0);
}

TEST(Parking, SpaceSearchTakesTheFreeSpaceNearestTheEntrance) {
  VisitorFarmOptions o;
  o.spaces = 10;
  VisitorFarm f(o);
  auto* ctrl = f.game().findObjectOfType<ParkingController>();
  const Vec3 entrance = f.game().find("GirisAlani")->position();
  std::vector<GameObject*> spaces = f.game().findWithTag("Parkyeri");
  ASSERT_EQ(spaces.size(), 10u) << "only the two bought blocks take part";
  // The expected order is worked out apart from the controller. Squared distances sort the same
  // way as real ones, and the stable sort leaves equally distant spaces in the order they were
  // found.
  std::stable_sort(spaces.begin(), spaces.end(), [&](GameObject* a, GameObject* b) {
    return (a->position() - entrance).sqrLength() < (b->position() - entrance).sqrLength();
  });
  for (std::size_t i = 0; i < spaces.size(); ++i) {
    EXPECT_EQ(ctrl->findFreeSpace(), spaces[i]) << "space " << i;
    // A space is taken by removing its tag, since the search sees only objects tagged "Parkyeri".
    // Each round must therefore return the next nearest, and null once all ten are gone.
    spaces[i]->setTag("Untagged");
  }
  EXPECT_EQ(ctrl->findFreeSpace(), nullptr);
  // Giving the tag back is all it takes to free a space, wherever it stands in the order.
  spaces[3]->setTag("Parkyeri");
  EXPECT_EQ(ctrl->findFreeSpace(), spaces[3]);
}

TEST(Parking, SpacesCycleAndTheCountMatchesParkedAndLeavingCars) {
  VisitorFarmOptions o;
  o.opened = 1;
  o.spaces = 10;
  o.advertising = 10;  // a car every 1 to 3 s
  VisitorFarm f(o);
  visitorsTurnBackAtTheGate(f);
  // Cars go back to the pool and come again, so this counts different cars and not trips.
  std::set<Car*> leftAgain;
  // 150 s, checked on every frame, because a count that is wrong only briefly would slip past a
  // check at the end.
  for (int frame = 0; frame < 150 * 60; ++frame) {
    f.tg->step(TestGame::kFrame);
    int parked = 0, parkedOrLeaving = 0;
    std::map<GameObject*, int> holders;
    for (Car* a : carsOut(f)) {
      if (!a->gameObject().activeInHierarchy()) continue;
      if (a->reachedSpace && !a->drivingOff) ++parked;
      if (a->reachedSpace) ++parkedOrLeaving;
      if (a->drivingOff) leftAgain.insert(a);
      // From being sent until driving off, a car holds its space and the space stays untagged. The
      // map starts empty each frame, so a second holder makes the count 2 and fails.
      if (!a->drivingOff && a->parkingSpace) {
        EXPECT_EQ(a->parkingSpace->tag(), "Untagged");
        EXPECT_EQ(++holders[a->parkingSpace], 1) << "two cars sent to one space";
      }
    }
    const int used = f.state().occupiedParkingSpaces;
    // A car driving off may or may not still be counted, so the count is held between two bounds.
    // With three cars standing and one leaving, both 3 and 4 are right, but 2 or 5 is not.
    ASSERT_GE(used, parked) << "at frame " << frame;
    ASSERT_LE(used, parkedOrLeaving) << "at frame " << frame;
    ASSERT_LE(used, 10);
  }
  EXPECT_GT(leftAgain.size(), 5u) << "cars came, waited for their visitors and drove off";
  f.state().openedStationCount = 0;  // no more cars: the farm empties
  f.run(60);
  // A car that left without giving its tag back would show here as fewer than ten spaces.
  EXPECT_EQ(f.game().findWithTag("Parkyeri").size(), 10u) << "every space free again";
  EXPECT_EQ(f.state().occupiedParkingSpaces, 0);
  for (Car* a : carsOut(f)) EXPECT_FALSE(a->gameObject().activeInHierarchy());
}

TEST(Parking, CarWaitsForBothVisitorsAndCarriesTheAnimalInTheCrateOfItsOwner) {
  for (int owner = 0; owner < 2; ++owner) {
    SCOPED_TRACE(owner == 0 ? "owner back first" : "owner back second");
    VisitorFarmOptions o;
    o.opened = 1;
    VisitorFarm f(o);
    f.game().destroy(f.game().find("CheckAvaliableStores"));
    ASSERT_GE(f.runUntil(10, [&] { return !carsOut(f).empty(); }), 0);
    Car* car = carsOut(f).front();
    // Fixed before the passengers step out, so that the car lets out and waits for exactly two.
    car->passengerCount = 2;
    f.state().openedStationCount = 0;  // this car is the only one
    // Keep them on the farm until the test sends them home.
    f.setOpen({3});
    ASSERT_GE(f.runUntil(30, [&] { return car->passengersLetOut == 2; }), 0);
    f.run(0.1);
    std::vector<Visitor*> riders;
    // Visitors are matched by the car they belong to, since the name alone is shared by others on
    // the farm.
    for (GameObject* v : f.game().findAllWithName("insan"))
      if (auto* i = v->getComponent<Visitor>(); i && i->vehicle() == car) riders.push_back(i);
    ASSERT_EQ(riders.size(), 2u);
    Animal* pet = f.animal();
    pet->gameObject().setParent(nullptr);
    pet->gameObject().setActive(true);
    // riders[0] is sent home first in both rounds, so `owner` is also the owner's place in the
    // order of return. The same number picks the crate checked below.
    Visitor* withPet = riders[static_cast<std::size_t>(owner)];
    Visitor* other = riders[static_cast<std::size_t>(1 - owner)];
    f.run(8);
    // Both are set before either goes home, so exactly one of them brings an animal.
    withPet->arrange({.boughtAnimal = pet});
    other->arrange({.boughtAnimal = nullptr});

    riders[0]->goToExit();
    ASSERT_GE(f.runUntil(60, [&] { return car->passengersBack == 1; }), 0);
    // One of two is back. Five more seconds give the car time to leave too early if it did not
    // wait for the second.
    f.run(5);
    EXPECT_TRUE(car->reachedSpace);
    EXPECT_FALSE(car->drivingOff) << "one visitor is still on the farm";
    EXPECT_EQ(car->parkingSpace->tag(), "Untagged");
    riders[1]->goToExit();
    ASSERT_GE(f.runUntil(60, [&] { return car->drivingOff; }), 0);

    GameObject* crate = car->animalCrates->child(static_cast<std::size_t>(owner));
    EXPECT_EQ(pet->gameObject().parent(), crate);
    EXPECT_EQ(pet->gameObject().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(pet->enabled());
    // The space is free again as soon as the car drives off, not when it reaches the pool.
    EXPECT_EQ(car->parkingSpace->tag(), "Parkyeri");

    ASSERT_GE(f.runUntil(60, [&] { return !car->gameObject().activeInHierarchy(); }), 0);
    EXPECT_EQ(car->gameObject().parent(), f.game().find("ArabaPool"));
    // The animal rides in the crate only until the car is put away. Left there, it would come back
    // with that car's next trip.
    EXPECT_EQ(pet->gameObject().parent(), pet->homePool) << "the animal goes home when the car leaves the farm";
    EXPECT_FALSE(pet->gameObject().activeSelf());
    EXPECT_EQ(f.state().occupiedParkingSpaces, 0);
  }
}

TEST(Parking, BurstAfterAPauseSendsItsCarsOneAndAHalfSecondsApart) {
  struct Case {
    std::int32_t free, hours, cars;
  };
  // The rows fit seven tenths of the free spaces divided by the periods, rounded down: 10 and 2
  // give 3.5, so 3 cars; 10 and 1 give 7; 5 and 3 give 1.17, so 1; 2 and 2 give 0.7, so none.
  const Case cases[] = {{10, 2, 3}, {10, 1, 7}, {5, 3, 1}, {2, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.hours) + " periods");
    VisitorFarmOptions o;
    o.spaces = 10;  // no station: only the burst sends cars
    VisitorFarm f(o);
    // The burst works from this stored number and not from the spaces free now, so it must be set
    // before the call.
    f.state().lastFreeParkingSpaces = c.free;
    f.game().findObjectOfType<ParkingController>()->startArrivalBurst(c.hours);
    std::vector<double> sentAt;
    // Seven cars need six gaps of 1.5 s, or 9 s, so 15 s shows the whole burst and any car too
    // many.
    for (int frame = 0; frame < 15 * 60; ++frame) {
      f.tg->step(TestGame::kFrame);
      while (carsOut(f).size() > sentAt.size()) sentAt.push_back(frame / 60.0);
    }
    ASSERT_EQ(static_cast<int>(sentAt.size()), c.cars);
    // Starts at the second car, so a burst of one or none has no gap to check.
    for (std::size_t i = 1; i < sentAt.size(); ++i) EXPECT_NEAR(sentAt[i] - sentAt[i - 1], 1.5, 0.05);
  }
}

TEST(Parking, BlocksShownFollowTheSpacesOwnedAndNeverClose) {
  struct Case {
    std::int32_t spaces, blocks;
  };
  // A block holds five spaces and only full blocks count: 12 spaces show 2 blocks, not 3.
  const Case cases[] = {{5, 1}, {12, 2}, {60, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spaces);
    VisitorFarmOptions o;
    o.spaces = c.spaces;
    VisitorFarm f(o);
    GameObject* container = f.game().find("ParkyeriSelf");
    auto* blocks = container->getComponent<ParkingBlocks>();
    EXPECT_EQ(blocks->blocksShown, c.blocks);
    for (std::size_t i = 0; i < container->childCount(); ++i) {
      const bool open = static_cast<std::int32_t>(i) < c.blocks;
      // In each block, child 0 shows while it is open and child 1 while it is not, never both.
      EXPECT_EQ(container->child(i)->child(0)->activeSelf(), open) << "block " << i;
      EXPECT_EQ(container->child(i)->child(1)->activeSelf(), !open) << "block " << i;
    }
    EXPECT_EQ(f.game().findWithTag("Parkyeri").size(), static_cast<std::size_t>(c.blocks * 5));
    // Owning fewer spaces and refreshing must not take blocks back: the farm with 60 spaces still
    // has all 60.
    f.state().ownedParkingSpaces = 5;
    blocks->showBoughtBlocks();
    EXPECT_EQ(f.game().findWithTag("Parkyeri").size(), static_cast<std::size_t>(c.blocks * 5));
  }
}

TEST(Parking, BuildingShowsFreeSpacesAndReportsAFullCarPark) {
  struct Case {
    std::int32_t owned, used;
    const char* shown;
    std::int32_t problem;
  };
  // 10 owned and 7 used leave 3. One car too many, 6 on 5, would be -1 but shows "0", and that row
  // expects no report.
  const Case cases[] = {{5, 5, "0", 5}, {10, 7, "3", 0}, {5, 6, "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.owned) + "/" + std::to_string(c.used));
    VisitorFarm f;
    f.state().ownedParkingSpaces = c.owned;
    f.state().occupiedParkingSpaces = c.used;
    f.run(1.2);
    auto* building = f.game().findObjectOfType<ParkingBuilding>();
    EXPECT_EQ(building->freeSpacesText->text, c.shown);
    EXPECT_EQ(f.game().shared<ComplaintReportShared>().problemCode, 0) << "only the 60 s check reports";
    // Together with the first 1.2 s this passes the 60 s mark once, so the report is made by then.
    f.run(60);
    EXPECT_EQ(f.game().shared<ComplaintReportShared>().problemCode, c.problem);
  }
}

TEST(Parking, BarrierLiftsForWhatPassesAndDropsASecondLater) {
  VisitorFarm f;
  auto* building = f.game().findObjectOfType<ParkingBuilding>();
  GameObject* passer = f.game().createObject("Passer");
  // Thirty units off, far beyond the passer's radius of 1.5, so the barrier starts with nothing
  // near it.
  passer->setPosition(building->gameObject().position() + Vec3{0, 0, 30});
  passer->addComponent<platform::SphereCollider>()->radius = 1.5f;
  f.run(0.2);
  EXPECT_FALSE(building->animator->getBool("parkacil"));
  passer->setPosition(building->gameObject().position());
  f.run(0.1);
  EXPECT_TRUE(building->animator->getBool("parkacil"));
  passer->setPosition(building->gameObject().position() + Vec3{0, 0, 30});
  // Still up 0.8 s after the passer left and down by 1.1 s, so the second counts from leaving and
  // not from entering.
  f.run(0.8);
  EXPECT_TRUE(building->animator->getBool("parkacil"));
  f.run(0.3);
  EXPECT_FALSE(building->animator->getBool("parkacil"));
}

TEST(Parking, TappingTheBuildingOpensItsPanelUnlessAnotherIsOpen) {
  for (bool otherOpen : {false, true}) {
    SCOPED_TRACE(otherOpen ? "another panel open" : "nothing open");
    VisitorFarm f;
    GameObject* panel = f.game().findPath("Bolum1/ParkReklamCanvas");
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->activeSelf());
    // The flag alone stands for another open panel. It stays true in both rounds: already set in
    // one, set by the tap in the other.
    f.state().panelOpen = otherOpen;
    f.game().tapObject(f.game().find("Parkbina"));
    f.run(0.1);
    EXPECT_EQ(panel->activeSelf(), !otherOpen);
    EXPECT_TRUE(f.state().panelOpen);
  }
}

}  // namespace
}  // namespace bc::testing
