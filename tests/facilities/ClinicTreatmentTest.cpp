// Visitors at the clinic: who the queue takes, who it turns away, which
// tables are used, what a treatment pays and where the visitor goes after.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "tests/facilities/ClinicFarm.h"
#include "core/GameEvents.h"

namespace bc::testing {
namespace {

using platform::Vec3;

// Puts visitors at or near the clinic by hand and steps the farm until the floor has dealt with
// them. A visitor is admitted to the queue or turned away on arrival, takes a table that has a
// vet, has its animal treated, and then heads for a cash desk while the farm receives the money.
// The tests follow this through the shared queue length and table flags, the events, and the
// objects' tags and parents. Values that the clinic loads from the save must be preset before the
// farm is built.
struct AdmissionCase {
  const char* name;
  bool arrived;    // standing at the arrival point, or still 20 m short of it
  bool queueFull;  // one visitor already in a queue of one
  bool admitted;
  bool turnedAway;
};

TEST(ClinicQueue, OnlyArrivedVisitorsAreAdmittedOrTurnedAway) {
  const AdmissionCase cases[] = {
      {"arrived with room", true, false, true, false},
      {"arrived at a full queue", true, true, false, true},
      {"still walking in, with room", false, false, false, false},
      {"still walking in, full", false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClinicFarm f;
    if (c.queueFull) {
      // Fills the only place of a new farm's queue; the half second lets the floor admit this
      // visitor before the tested one appears.
      f.visitorAt(f.arrival(), false);
      f.run(0.5);
      ASSERT_EQ(f.shared().queueLength, 1);
    }
    // Within the floor's reach but more than 15 m from the arrival point.
    const Vec3 far{-34, 0, -36};
    // Guards the case itself: if the layout moved the arrival point closer, the "still walking in"
    // rows would no longer test anything.
    ASSERT_GT(Vec3::distance(far, f.arrival()), 15.0f);
    int complaints = 0;
    // Subscribed after the first visitor has been admitted, so only the tested visitor's outcome
    // is counted.
    auto heard = f.game().events().subscribe<ClinicTurnedVisitorAway>([&](const ClinicTurnedVisitorAway&) { ++complaints; });
    Visitor* v = f.visitorAt(c.arrived ? f.arrival() : far, false);
    f.run(0.5);
    // By row: 0 + 1, 1 + 0, 0 + 0 and 1 + 0, so a refused or still walking visitor never changes
    // the length.
    EXPECT_EQ(f.shared().queueLength, (c.queueFull ? 1 : 0) + (c.admitted ? 1 : 0));
    // Admission takes the visitor's tag away; the comparison also requires the tag to remain for
    // those not admitted.
    EXPECT_EQ(v->gameObject().compareTag("Untagged"), c.admitted);
    // A visitor still on its way keeps heading for the clinic even when the queue is full, since
    // refusal waits for arrival.
    EXPECT_EQ(v->goingToClinic(), !c.turnedAway);
    EXPECT_EQ(v->problemCode() == 4, c.turnedAway);
    EXPECT_EQ(complaints, c.turnedAway ? 1 : 0) << "the report hears of each visitor who gave up";
    EXPECT_EQ(v->expressionSigns->child(0)->activeSelf(), c.turnedAway);
    if (c.admitted) {
      EXPECT_EQ(v->targetDestination(), f.floor().queuePlaces[c.queueFull ? 1 : 0]->position());
    }
  }
}

TEST(ClinicQueue, AVisitorStillWalkingInIsAdmittedOnceItArrives) {
  ClinicFarm f;
  Visitor* v = f.visitorAt({-34, 0, -36}, false);
  // runUntil gives 0 if the condition already holds and -1 on timeout, so "> 0" also proves that
  // the visitor wasn't admitted before a frame had run.
  ASSERT_GT(f.runUntil(30, [&] { return f.shared().queueLength == 1; }), 0) << "never admitted";
  EXPECT_TRUE(v->goingToClinic());
  EXPECT_EQ(v->problemCode(), 0);
}

// Tables are used from the first one up: those below tablesUsed must each seat someone, the rest
// must stay empty.
struct TablesCase {
  std::int32_t vets;
  std::size_t tablesUsed;
};

TEST(ClinicTreatment, VisitorsTakeOnlyTablesThatHaveAVet) {
  const TablesCase cases[] = {{1, 1}, {3, 3}, {5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.vets) + " vets");
    // Eight places for eight visitors, so nobody is turned away, and treatments of 3 s to keep the
    // run short.
    ClinicFarm f({.presetSave = [&](platform::SaveStore& s) {
      s.saveInt(keys::clinicVetCount, c.vets);
      s.saveInt(keys::clinicQueueCapacity, 8);
      s.saveFloat(keys::clinicTreatmentSeconds, 3);
    }});
    std::vector<Visitor*> visitors;
    // Spread 0.3 m apart, the last one 2.1 m from the arrival point, which is still well within
    // the 15 m admission distance.
    for (int i = 0; i < 8; ++i) visitors.push_back(f.visitorAt(f.arrival() + Vec3{0.3f * i, 0, 0}, true, 25));
    std::array<int, 5> seatings{};
    std::array<bool, 5> wasTaken{};
    const double limit = f.runUntil(200, [&] {
      for (std::size_t k = 0; k < 5; ++k) {
        const bool taken = f.shared().tableTaken[k];
        // Counts only the change from free to taken, so a visitor who stays seated for many frames
        // counts once.
        if (taken && !wasTaken[k]) ++seatings[k];
        wasTaken[k] = taken;
      }
      return f.state().clinicTreatmentsSold == 8;
    });
    // A timeout returns -1, and the message then tells how many treatments were finished.
    ASSERT_GT(limit, 0) << "only " << f.state().clinicTreatmentsSold << " treated";
    for (std::size_t k = 0; k < 5; ++k) {
      if (k < c.tablesUsed)
        EXPECT_GT(seatings[k], 0) << "table " << k + 1 << " never used";
      else
        EXPECT_EQ(seatings[k], 0) << "table " << k + 1 << " has no vet";
    }
    for (Visitor* v : visitors) {
      EXPECT_FALSE(v->goingToClinic());
      EXPECT_DOUBLE_EQ(v->debt(), 25) << "the clinic is paid by the farm, not on the bill";
      EXPECT_TRUE(v->gameObject().compareTag("Musteri") || v->gameObject().compareTag("Untagged"));
      EXPECT_TRUE(v->walkingToDesk() || v->reachedDesk()) << "on to a desk after the treatment";
      // A seated visitor is a child of its table, so a leftover parent would mean it was never
      // released.
      for (const auto& t : f.floor().tables) EXPECT_NE(v->gameObject().parent(), t.table) << "still at a table";
    }
    EXPECT_EQ(f.shared().queueLength, 0);
    EXPECT_EQ(f.save().loadInt(keys::clinicTreatmentsSold), 8);
  }
}

TEST(ClinicTreatment, TheAnimalLiesOnTheTableAndTheClinicEarnsEachTreatment) {
  // Four seconds is long enough to inspect the running treatment before it pays; care level 2
  // gives the amount checked below.
  ClinicFarm f({.presetSave = [](platform::SaveStore& s) {
    s.saveFloat(keys::clinicTreatmentSeconds, 4);
    s.saveInt(keys::clinicCareLevel, 2);
  }});
  f.giveMoney(50);
  std::vector<TreatmentPaid> paid;
  auto sub = f.game().events().subscribe<TreatmentPaid>([&](const TreatmentPaid& e) { paid.push_back(e); });
  Visitor* v = f.visitorAt(f.arrival(), true, 12);
  Animal* pet = v->boughtAnimal();
  const VetTreatmentFloor::Table& table = f.floor().tables[0];
  // atVet turns true when the treatment starts, so the checks that follow see the scene in
  // mid-treatment.
  ASSERT_GT(f.runUntil(60, [&] { return pet->atVet; }), 0) << "the treatment never started";
  EXPECT_EQ(pet->gameObject().parent(), table.animalBed);
  EXPECT_EQ(v->gameObject().parent(), table.table);
  EXPECT_TRUE(table.progressBar->activeSelf());
  EXPECT_TRUE(table.vetAnimator->getBool("bakin"));
  EXPECT_FLOAT_EQ(f.floor().lastTreatmentSeconds, 4);
  EXPECT_TRUE(paid.empty());
  // Read after the start and before the payment, so the difference is this one treatment.
  const double money = f.state().money();

  ASSERT_GT(f.runUntil(10, [&] { return !paid.empty(); }), 0);
  // 2 care levels x 5 + 10 milestone money + 10 for the age.
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_DOUBLE_EQ(paid[0].amount, 30);
  EXPECT_EQ(paid[0].stationNumber, 0) << "an animal with no pen";
  EXPECT_DOUBLE_EQ(f.state().money(), money + 30);
  EXPECT_FALSE(pet->atVet);
  // Off the bed and back at the top level of the scene, standing at the table's exit point.
  EXPECT_EQ(pet->gameObject().parent(), nullptr);
  EXPECT_LT(Vec3::distance(pet->gameObject().position(), table.animalExit->position()), 0.5f);
  EXPECT_FALSE(table.progressBar->activeSelf());
  // The visitor gets a further second to leave the table after the payment.
  f.run(1);
  EXPECT_TRUE(v->walkingToDesk());
  EXPECT_DOUBLE_EQ(v->debt(), 12);
  EXPECT_FALSE(f.shared().tableTaken[0]);
  // Uses ">= 0", unlike the waits above, because the vet may already be sitting when the wait
  // begins and the result is then 0.
  ASSERT_GE(f.runUntil(20, [&] { return table.vetAnimator->getBool("otur"); }), 0) << "the vet never sat down";
  EXPECT_FALSE(table.vetAnimator->getBool("yuru"));
  EXPECT_LT(platform::Vec3::distance(table.vet->position(), table.vetSeat->position()), 2.0f);
}

TEST(ClinicTreatment, TheOpenDestinationsOfferTheClinicOnlyWhileItsQueueHasRoom) {
  ClinicFarm f;
  // A reference to the shared set, so each refresh is visible through it without fetching it
  // again.
  const auto& open = f.game().shared<OpenDestinationSet>().codeSet;
  auto offered = [&] {
    // Refreshes before looking, so the answer reflects the queue now and not the tracker's last
    // run.
    f.tracker->refresh();
    return std::find(open.begin(), open.end(), 2) != open.end();
  };
  EXPECT_TRUE(offered());
  f.visitorAt(f.arrival(), false);
  f.run(0.5);
  ASSERT_EQ(f.shared().queueLength, 1);
  EXPECT_FALSE(offered()) << "a queue of one is full";
  f.giveMoney(1000);
  f.openPanel();
  // Capacity goes from 1 to 2 with one visitor waiting, so the clinic, code 2 in the set, is
  // offered again.
  ASSERT_TRUE(f.panel().buyQueue());
  EXPECT_TRUE(offered());
}

}  // namespace
}  // namespace bc::testing
