// How a visitor picks its next destination from the open set, and what
// each pick costs in reputation.
#include <gtest/gtest.h>

#include "tests/visitors/VisitorFarm.h"
#include "visitors/CleaningArea.h"
#include "visitors/WishingWell.h"

namespace bc::testing {
namespace {

using platform::Vec3;

// A stand-in for the clinic: visitors only look for a behaviour of its
// class in the scene.
class Clinic : public platform::Component {
  BC_COMPONENT(Clinic, "Restoran")
};

// With traffic off, VisitorFarm still registers the templates, so visitorAt can build a visitor.
VisitorFarmOptions noTraffic(std::int32_t age = 1) {
  VisitorFarmOptions o;
  o.age = age;
  o.traffic = false;  // keeps the open set exactly as a test writes it
  return o;
}

// Zones count from 1 and the children from 0, so zone 1 is child 0. Zone 0 would wrap round to a
// huge index.
Vec3 zonePoint(VisitorFarm& f, int zone) {
  return f.game().find("BolgelerTransform")->child(static_cast<std::size_t>(zone - 1))->position();
}

// One row of the finish table: the visitor's state before the call, then what a single
// FindNewLocation must leave behind.
struct FinishCase {
  const char* name;
  double bill;
  std::int32_t visited;
  bool angry;       // leaves without paying
  bool toDesk;      // walks to a cash desk
  int reputations;  // gains for the one outside call
};

// A finish that cannot be settled is drawn again up to three times, and each draw earns
// reputation. A bill of 25 after two places makes four draws and gains 4 x 10 = 40; after three
// places the first draw settles it for 10.
TEST(VisitorChoice, FinishRuleDependsOnBillAndDestinationsTaken) {
  const FinishCase cases[] = {
      {"no bill leaves angry on the fourth finish", 0, 0, true, false, 4},
      {"no bill never reaches a desk even after many places", 0, 5, true, false, 4},
      {"a bill with few places draws again three times", 25, 2, false, true, 4},
      {"a bill after three places goes to a desk at once", 25, 3, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VisitorFarm f(noTraffic());
    // Code 0 is the finish. With nothing else open, each draw must land on it, so the number of
    // draws is fixed.
    f.setOpen({0});
    Visitor* v = f.visitorAt(zonePoint(f, 1));
    f.run(0.1);
    v->arrange({.debt = c.bill, .destinationsTaken = c.visited});
    // The gain is measured as a difference, so reputation the farm already had does not count.
    const double before = f.state().reputation();
    v->FindNewLocation();
    EXPECT_EQ(v->isAngry(), c.angry);
    EXPECT_EQ(v->isLeaving(), c.angry);
    EXPECT_EQ(v->walkingToDesk(), c.toDesk);
    EXPECT_EQ(v->finishDraws(), c.reputations);
    EXPECT_DOUBLE_EQ(f.state().reputation() - before, 10.0 * c.reputations);
    // An angry visitor skips the desk and heads straight for the exit gate.
    if (c.angry) {
      EXPECT_EQ(v->targetDestination(), f.game().find("CikisKapisi")->position());
    }
    // Desk numbers start at 1, and the default farm has one desk. The visitor aims at the desk's
    // first child, not at the desk itself.
    if (c.toDesk) {
      EXPECT_EQ(v->chosenDeskNumber(), 1);
      EXPECT_EQ(v->targetDestination(), f.game().find("YazarKasa1")->child(0)->position());
    }
  }
}

// Four draws at 15 give 60 from the first call. That call also sets the visitor leaving, which is
// why the second one must add nothing.
TEST(VisitorChoice, ReputationPerCallIncludesDrawsAgainAndNothingWhileLeaving) {
  VisitorFarm f(noTraffic());
  f.state().permanentReputation = 50;  // each gain 10 + 5
  f.setOpen({0});
  Visitor* v = f.visitorAt(zonePoint(f, 1));
  f.run(0.1);
  v->arrange({.debt = 0});
  double before = f.state().reputation();
  v->FindNewLocation();  // three draws again, then out angry
  EXPECT_DOUBLE_EQ(f.state().reputation() - before, 4 * 15.0);
  before = f.state().reputation();
  v->FindNewLocation();  // already leaving
  EXPECT_DOUBLE_EQ(f.state().reputation(), before);
  // The total is split over two stores, and their sum has to match it after the gains.
  EXPECT_DOUBLE_EQ(f.state().reputationStore() + f.state().reputationStore2(), f.state().reputation());
}

// Code 2, the clinic, is missing from the open set below, yet the visitor may still go there: with
// an animal it draws from its own list of codes.
TEST(VisitorChoice, VisitorWithAnAnimalNeverGoesToAZoneOrTheWellAgain) {
  VisitorFarm f(noTraffic());
  f.game().createObject("Well")->addComponent<WishingWell>();
  f.game().createObject("Clinic")->addComponent<Clinic>();
  f.setOpen({0, 1, 3, 4, 5});
  Visitor* v = f.visitorAt(zonePoint(f, 2));
  f.run(0.1);
  Animal* pet = f.animal();
  int clinic = 0, finish = 0;
  for (int i = 0; i < 200; ++i) {
    v->resetVisit();
    // A bill and three places taken make a finish go to the desk at once, so a round ends in one
    // of two ways, clinic or desk. Odd rounds start from code 2, even ones from 3.
    v->arrange({.passedStartPoint = true,
                .debt = 40,
                .destinationsTaken = 3,
                .lastDestinationCode = (i % 2) ? 2 : 3,
                .boughtAnimal = pet});
    // Read before the call, which may overwrite it.
    const std::int32_t last = v->lastDestinationCode();
    v->FindNewLocation();
    EXPECT_FALSE(v->goingToWell());
    EXPECT_NE(v->lastDestinationCode(), 1);
    // Codes 3 to 10 are zones. The last alternative lets through a round that began at 3 and
    // finished without a new zone being chosen.
    EXPECT_TRUE(v->lastDestinationCode() < 3 || v->lastDestinationCode() > 10 || v->lastDestinationCode() == last)
        << "went to zone code " << v->lastDestinationCode();
    if (v->goingToClinic()) {
      ++clinic;
      EXPECT_NE(last, 2) << "never the clinic twice in a row";
      EXPECT_EQ(v->targetDestination(), f.game().find("VetGelinenNokta")->position());
    } else {
      ++finish;
      EXPECT_TRUE(v->walkingToDesk());
    }
  }
  // Both outcomes must turn up in the 200 rounds, or one branch above would pass without having
  // been tried.
  EXPECT_GT(clinic, 0);
  EXPECT_GT(finish, 0);
}

// Code 1, the well, is open here but has no object behind it, so drawing it must lead on to
// another choice.
TEST(VisitorChoice, ZoneNeverTwiceInARowAndNoWalkToAMissingWell) {
  VisitorFarm f(noTraffic());
  f.setOpen({0, 1, 3});  // zone 1 only, no clinic room, no well object
  Visitor* v = f.visitorAt(zonePoint(f, 2));
  f.run(0.1);
  int zone = 0;
  for (int i = 0; i < 200; ++i) {
    v->resetVisit();
    // Even rounds start at -1, no earlier place, and may pick the zone. Odd rounds start at 3,
    // which rules it out.
    v->arrange({.passedStartPoint = true, .debt = 30, .destinationsTaken = 3, .lastDestinationCode = (i % 2) ? 3 : -1});
    const std::int32_t last = v->lastDestinationCode();
    v->FindNewLocation();
    EXPECT_FALSE(v->goingToWell()) << "the well has no behaviour on this farm";
    // Code 3 stands for zone 1 and station number 2. A round that began at 3 falls to the other
    // branch, where a second walk to the zone fails the desk check.
    if (v->lastDestinationCode() == 3 && last != 3) {
      ++zone;
      EXPECT_EQ(v->targetStationNumber(), 2);
      EXPECT_EQ(v->targetDestination(), zonePoint(f, 1));
    } else {
      EXPECT_TRUE(v->walkingToDesk()) << "after zone 1 only the finish is left";
    }
  }
  EXPECT_GT(zone, 0);
}

// Runs at age four because code 11, the cleaning area, opens only above age three.
TEST(VisitorChoice, AttractionsAreTakenOnlyWhenTheyExist) {
  struct Case {
    const char* name;
    bool present;
  };
  const Case cases[] = {{"none on the farm", false}, {"well, clinic and cleaning area", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VisitorFarm f(noTraffic(4));
    if (c.present) {
      f.game().createObject("Well")->addComponent<WishingWell>();
      f.game().createObject("Cleaning")->addComponent<CleaningArea>();
      f.game().createObject("Clinic")->addComponent<Clinic>();
    }
    f.setOpen({0, 1});
    Visitor* v = f.visitorAt(zonePoint(f, 2));
    f.run(0.1);
    // Finish, clinic, and the cleaning area listed twice.
    EXPECT_EQ(v->destinationCodesWithAnimal(), (std::array<std::int32_t, 4>{0, 2, 11, 11}));
    int wells = 0, cleanings = 0, clinics = 0;
    for (int i = 0; i < 100; ++i) {
      v->resetVisit();
      v->arrange({.passedStartPoint = true, .debt = 30, .destinationsTaken = 0});
      v->FindNewLocation();
      if (v->goingToWell()) {
        ++wells;
        EXPECT_EQ(v->targetDestination(), f.game().find("HavuzGelinenNokta")->position());
        // Having been there, the same visit never draws it again.
        v->arrange({.goingToWell = false, .reachedWell = true});
        v->FindNewLocation();
        EXPECT_FALSE(v->goingToWell());
      }
      v->resetVisit();
      // Starting from 2 bars the clinic in odd rounds; even rounds start from 11 and leave it
      // possible.
      v->arrange({.passedStartPoint = true,
                  .debt = 30,
                  .lastDestinationCode = (i % 2) ? 2 : 11,
                  .boughtAnimal = f.animal()});
      v->FindNewLocation();
      // The reached flag has to outlive resetVisit: were it cleared, the count would pass one
      // within the 100 rounds.
      if (v->goingToCleaningArea() && !v->reachedCleaningArea()) {
        ++cleanings;
        v->arrange({.reachedCleaningArea = true});
      }
      if (v->goingToClinic()) ++clinics;
    }
    // Comparing with the flag checks both ways: some visits when the well exists, none when it
    // does not.
    EXPECT_EQ(wells > 0, c.present);
    EXPECT_EQ(clinics > 0, c.present) << "an animal is only led to a clinic that exists";
    EXPECT_EQ(cleanings, c.present ? 1 : 0) << "a visitor object reaches the cleaning area once";
  }
}

struct OpenSetCase {
  const char* name;
  std::int32_t age, opened;
  int clinic;  // -1 no clinic, 0 full, 1 room
  std::vector<std::int32_t> expected;
};

// Station n opens code n + 2, so three stations give 3, 4 and 5. Code 2 needs a clinic with room.
// The order counts too: 11 belongs to the first copy and so comes before the codes added later.
TEST(OpenDestinations, SetFollowsStationsClinicAndAge) {
  const OpenSetCase cases[] = {
      {"new farm", 1, 0, -1, {0, 1}},
      {"three stations", 1, 3, -1, {0, 1, 3, 4, 5}},
      {"clinic full", 2, 2, 0, {0, 1, 3, 4}},
      {"clinic with room", 2, 1, 1, {0, 1, 2, 3}},
      {"age four, all open", 4, 8, 1, {0, 1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VisitorFarmOptions o;
    o.age = c.age;
    o.opened = c.opened;
    VisitorFarm f(o);
    // A reference, so the check after the run sees the refreshed set.
    const auto& sh = f.game().shared<OpenDestinationSet>();
    EXPECT_EQ(sh.openCodes, (c.age > 3 ? std::vector<std::int32_t>{0, 1, 11} : std::vector<std::int32_t>{0, 1}))
        << "a first copy exists before the first refresh";
    // Traffic stays on in this test, unlike those above, because the tracker has to be on the
    // farm.
    auto* tracker = f.game().findObjectOfType<OpenDestinationTracker>();
    ASSERT_NE(tracker, nullptr);
    if (c.clinic >= 0) {
      const bool room = c.clinic == 1;
      // Captured by value: room ends with this block, but the tracker asks during the run below.
      tracker->clinicHasRoom = [room] { return room; };
    }
    f.run(3.2);
    EXPECT_EQ(sh.openCodes, c.expected);
  }
}

TEST(OpenDestinations, CodesLeaveTheSetWhenTheirReasonGoes) {
  VisitorFarmOptions o;
  o.opened = 3;
  VisitorFarm f(o);
  auto* tracker = f.game().findObjectOfType<OpenDestinationTracker>();
  bool room = true;
  // Captured by reference this time, so changing room below changes the tracker's answer.
  tracker->clinicHasRoom = [&room] { return room; };
  f.run(3.2);
  const auto& sh = f.game().shared<OpenDestinationSet>();
  EXPECT_EQ(sh.openCodes, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  room = false;
  // Going from three stations to one takes out 4 and 5, and the full clinic takes out 2.
  f.state().openedStationCount = 1;
  f.run(3.1);
  EXPECT_EQ(sh.openCodes, (std::vector<std::int32_t>{0, 1, 3}));
}

}  // namespace
}  // namespace bc::testing
