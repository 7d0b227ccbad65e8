// One visit from car to car on the first farm: the start point, a cash
// desk, the exit gate and home, with every counter it touches.
#include <gtest/gtest.h>

#include "facilities/CashDesk.h"
#include "tests/visitors/VisitorFarm.h"
#include "visitors/Car.h"

namespace bc::testing {
namespace {

using platform::GameObject;

TEST(VisitJourney, FromTheCarThroughTheDeskAndHomeAgain) {
  VisitorFarmOptions o;
  o.opened = 1;
  VisitorFarm f(o);
  f.game().destroy(f.game().find("CheckAvaliableStores"));
  f.game().destroy(f.game().find("OtobusManager"));  // the car's visitor alone on the farm
  f.run(0.05);
  f.setOpen({0});  // with a bill and three places behind it, a visitor heads for a desk

  Car* car = nullptr;
  ASSERT_GE(f.runUntil(15, [&] {
    for (GameObject* o : f.game().findWithTag("Araba"))
      if (auto* a = o->getComponent<Car>(); a->passengersLetOut > 0) car = a;
    return car != nullptr;
  }), 0);
  f.state().openedStationCount = 0;  // this car only
  car->passengerCount = 1;
  Visitor* v = nullptr;
  for (GameObject* o : f.game().findAllWithName("insan"))
    if (auto* i = o->getComponent<Visitor>(); i && i->vehicle() == car) v = i;
  ASSERT_NE(v, nullptr);
  v->arrange({.debt = 80, .destinationsTaken = 3});
  EXPECT_EQ(f.state().activeVisitorCount, 0);

  ASSERT_GE(f.runUntil(20, [&] { return v->passedStartPoint(); }), 0);
  EXPECT_EQ(f.state().activeVisitorCount, 1);
  EXPECT_EQ(f.state().issuedTicketCount, 1);
  EXPECT_TRUE(v->walkingToDesk() || v->reachedDesk());
  EXPECT_DOUBLE_EQ(f.state().reputation(), 10) << "one choice at the start point";

  const double money = f.state().money();
  ASSERT_GE(f.runUntil(60, [&] { return v->isLeaving(); }), 0) << "queued and served";
  EXPECT_DOUBLE_EQ(f.state().money(), money + 80);
  ASSERT_GE(f.runUntil(60, [&] { return v->passedExitGate(); }), 0) << "through the exit gate";
  EXPECT_EQ(f.state().activeVisitorCount, 0);
  EXPECT_EQ(f.state().servedVisitorCount, 1);
  EXPECT_DOUBLE_EQ(f.state().reputation(), 20);

  ASSERT_GE(f.runUntil(60, [&] { return !v->gameObject().activeSelf(); }), 0) << "back at the car";
  EXPECT_EQ(v->gameObject().parent(), f.game().find("insanPool"));
  EXPECT_TRUE(car->drivingOff);
  ASSERT_GE(f.runUntil(60, [&] { return !car->gameObject().activeSelf(); }), 0) << "the car drives off";
  EXPECT_EQ(car->gameObject().parent(), f.game().find("ArabaPool"));
  EXPECT_EQ(f.state().occupiedParkingSpaces, 0);
}

}  // namespace
}  // namespace bc::testing
