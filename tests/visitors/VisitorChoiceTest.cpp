// How a visitor picks its next destination from the open set, and what
// each pick costs in reputation.
#include <gtest/gtest.h>

#include "tests/visitors/VisitorFarm.h"

namespace bc::testing {
namespace {

using platform::Vec3;

// Stand-ins for the side attractions: visitors only look for a behaviour of
// the attraction's class in the scene.
class DilekHavuzuParasi : public platform::Component {
  BC_COMPONENT(DilekHavuzuParasi)
};
class Restoran : public platform::Component {
  BC_COMPONENT(Restoran)
};
class TemizlikBolumu : public platform::Component {
  BC_COMPONENT(TemizlikBolumu)
};

VisitorFarmOptions noTraffic(std::int32_t age = 1) {
  VisitorFarmOptions o;
  o.age = age;
  o.traffic = false;  // keeps the open set exactly as a test writes it
  return o;
}

Vec3 zonePoint(VisitorFarm& f, int zone) {
  return f.game().find("BolgelerTransform")->child(static_cast<std::size_t>(zone - 1))->position();
}

struct FinishCase {
  const char* name;
  double bill;
  std::int32_t visited;
  bool angry;       // leaves without paying
  bool toDesk;      // walks to a cash desk
  int reputations;  // gains for the one outside call
};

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
    f.setOpen({0});
    insan* v = f.visitorAt(zonePoint(f, 1));
    f.run(0.1);
    v->Kacparaborcumvar = c.bill;
    v->GezdigimYerler = c.visited;
    const double before = f.state().Reputation();
    v->FindNewLocation();
    EXPECT_EQ(v->kizdim, c.angry);
    EXPECT_EQ(v->cikisagidiyorum, c.angry);
    EXPECT_EQ(v->kasayiariyorum, c.toDesk);
    EXPECT_EQ(v->kizarsamgiderim, c.reputations);
    EXPECT_DOUBLE_EQ(f.state().Reputation() - before, 10.0 * c.reputations);
    if (c.angry) {
      EXPECT_EQ(v->TargetDestination, f.game().find("CikisKapisi")->position());
    }
    if (c.toDesk) {
      EXPECT_EQ(v->hangikasayagidiyorumNUM, 1);
      EXPECT_EQ(v->TargetDestination, f.game().find("YazarKasa1")->child(0)->position());
    }
  }
}

TEST(VisitorChoice, ReputationPerCallIncludesDrawsAgainAndNothingWhileLeaving) {
  VisitorFarm f(noTraffic());
  f.state().PermanentReputation = 50;  // each gain 10 + 5
  f.setOpen({0});
  insan* v = f.visitorAt(zonePoint(f, 1));
  f.run(0.1);
  v->Kacparaborcumvar = 0;
  double before = f.state().Reputation();
  v->FindNewLocation();  // three draws again, then out angry
  EXPECT_DOUBLE_EQ(f.state().Reputation() - before, 4 * 15.0);
  before = f.state().Reputation();
  v->FindNewLocation();  // already leaving
  EXPECT_DOUBLE_EQ(f.state().Reputation(), before);
  EXPECT_DOUBLE_EQ(f.state().ReputationDeposu() + f.state().ReputationDeposu2(), f.state().Reputation());
}

TEST(VisitorChoice, VisitorWithAnAnimalNeverGoesToAZoneOrTheWellAgain) {
  VisitorFarm f(noTraffic());
  f.game().createObject("Well")->addComponent<DilekHavuzuParasi>();
  f.game().createObject("Clinic")->addComponent<Restoran>();
  f.setOpen({0, 1, 3, 4, 5});
  insan* v = f.visitorAt(zonePoint(f, 2));
  f.run(0.1);
  HayvanAi* pet = f.animal();
  int clinic = 0, finish = 0;
  for (int i = 0; i < 200; ++i) {
    v->StartFalser();
    v->forstart = true;
    v->myanimal = pet;
    v->Kacparaborcumvar = 40;
    v->GezdigimYerler = 3;
    v->songittigimbolgeNum = (i % 2) ? 2 : 3;
    const std::int32_t last = v->songittigimbolgeNum;
    v->FindNewLocation();
    EXPECT_FALSE(v->dilekkuyusugidiyorum);
    EXPECT_NE(v->songittigimbolgeNum, 1);
    EXPECT_TRUE(v->songittigimbolgeNum < 3 || v->songittigimbolgeNum > 10 || v->songittigimbolgeNum == last)
        << "went to zone code " << v->songittigimbolgeNum;
    if (v->restorangidiyorum) {
      ++clinic;
      EXPECT_NE(last, 2) << "never the clinic twice in a row";
      EXPECT_EQ(v->TargetDestination, f.game().find("VetGelinenNokta")->position());
    } else {
      ++finish;
      EXPECT_TRUE(v->kasayiariyorum);
    }
  }
  EXPECT_GT(clinic, 0);
  EXPECT_GT(finish, 0);
}

TEST(VisitorChoice, ZoneNeverTwiceInARowAndNoWalkToAMissingWell) {
  VisitorFarm f(noTraffic());
  f.setOpen({0, 1, 3});  // zone 1 only, no clinic room, no well object
  insan* v = f.visitorAt(zonePoint(f, 2));
  f.run(0.1);
  int zone = 0;
  for (int i = 0; i < 200; ++i) {
    v->StartFalser();
    v->forstart = true;
    v->Kacparaborcumvar = 30;
    v->GezdigimYerler = 3;
    v->songittigimbolgeNum = (i % 2) ? 3 : -1;
    const std::int32_t last = v->songittigimbolgeNum;
    v->FindNewLocation();
    EXPECT_FALSE(v->dilekkuyusugidiyorum) << "the well has no behaviour on this farm";
    if (v->songittigimbolgeNum == 3 && last != 3) {
      ++zone;
      EXPECT_EQ(v->GidilenBolgeNum, 2);
      EXPECT_EQ(v->TargetDestination, zonePoint(f, 1));
    } else {
      EXPECT_TRUE(v->kasayiariyorum) << "after zone 1 only the finish is left";
    }
  }
  EXPECT_GT(zone, 0);
}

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
      f.game().createObject("Well")->addComponent<DilekHavuzuParasi>();
      f.game().createObject("Cleaning")->addComponent<TemizlikBolumu>();
      f.game().createObject("Clinic")->addComponent<Restoran>();
    }
    f.setOpen({0, 1});
    insan* v = f.visitorAt(zonePoint(f, 2));
    f.run(0.1);
    EXPECT_EQ(v->Hayvanvarsanums, (std::array<std::int32_t, 4>{0, 2, 11, 11}));
    int wells = 0, cleanings = 0, clinics = 0;
    for (int i = 0; i < 100; ++i) {
      v->StartFalser();
      v->forstart = true;
      v->Kacparaborcumvar = 30;
      v->GezdigimYerler = 0;
      v->FindNewLocation();
      if (v->dilekkuyusugidiyorum) {
        ++wells;
        EXPECT_EQ(v->TargetDestination, f.game().find("HavuzGelinenNokta")->position());
        // Having been there, the same visit never draws it again.
        v->dilekkuyusugittim = true;
        v->dilekkuyusugidiyorum = false;
        v->FindNewLocation();
        EXPECT_FALSE(v->dilekkuyusugidiyorum);
      }
      v->StartFalser();
      v->forstart = true;
      v->myanimal = f.animal();
      v->Kacparaborcumvar = 30;
      v->songittigimbolgeNum = (i % 2) ? 2 : 11;
      v->FindNewLocation();
      if (v->temizlikgidiyorum && !v->temizligegittim) {
        ++cleanings;
        v->temizligegittim = true;
      }
      if (v->restorangidiyorum) ++clinics;
    }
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
    const auto& sh = f.game().shared<CheckAvaliableStoresShared>();
    EXPECT_EQ(sh.AcilmisBolgeNums, (c.age > 3 ? std::vector<std::int32_t>{0, 1, 11} : std::vector<std::int32_t>{0, 1}))
        << "a first copy exists before the first refresh";
    auto* stores = f.game().findObjectOfType<CheckAvaliableStores>();
    ASSERT_NE(stores, nullptr);
    if (c.clinic >= 0) {
      const bool room = c.clinic == 1;
      stores->veterinerSirasiMusait = [room] { return room; };
    }
    f.run(3.2);
    EXPECT_EQ(sh.AcilmisBolgeNums, c.expected);
  }
}

TEST(OpenDestinations, CodesLeaveTheSetWhenTheirReasonGoes) {
  VisitorFarmOptions o;
  o.opened = 3;
  VisitorFarm f(o);
  auto* stores = f.game().findObjectOfType<CheckAvaliableStores>();
  bool room = true;
  stores->veterinerSirasiMusait = [&room] { return room; };
  f.run(3.2);
  const auto& sh = f.game().shared<CheckAvaliableStoresShared>();
  EXPECT_EQ(sh.AcilmisBolgeNums, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  room = false;
  f.state().AcilanToplamBolge = 1;
  f.run(3.1);
  EXPECT_EQ(sh.AcilmisBolgeNums, (std::vector<std::int32_t>{0, 1, 3}));
}

}  // namespace
}  // namespace bc::testing
