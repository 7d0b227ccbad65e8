// The zone in front of a pen: who joins which queue, who is turned away,
// calling, the service sequence and queues whose visitors have gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

using testing::StationFarm;

int queueOf(BolgeSc& z, const insan* v) {
  for (int k = 1; k <= 3; ++k)
    for (const insan* q : z.sira(k))
      if (q == v) return k;
  return 0;
}

// n visitors heading for zone i, each nearer the zone than the one before so
// a single search considers them all, in this order.
std::vector<insan*> line(StationFarm& farm, int i, int n) {
  const platform::Vec3 at = farm.zone(i).gameObject().position();
  std::vector<insan*> out;
  for (int k = 0; k < n; ++k) {
    insan& v = farm.visitor(at + platform::Vec3{0, 0, 9.0f - 0.3f * static_cast<float>(k)});
    v.GidilenBolgeNum = farm.zone(i).BolgeKac;
    v.sirayagirmekistiyorum = true;
    out.push_back(&v);
  }
  return out;
}

struct RotationCase {
  int workers;
  std::vector<int> queues;
};

class QueueRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(QueueRotation, OneQueuePerWorker) {
  const RotationCase& c = GetParam();
  StationFarm farm;
  SahilEklentiler& st = farm.open(0, c.workers);
  const auto visitors = line(farm, 0, 6);
  farm.run(0.9);
  BolgeSc& z = farm.zone(0);
  std::vector<int> got;
  for (insan* v : visitors) {
    got.push_back(queueOf(z, v));
    EXPECT_EQ(v->gameObject().tag(), "NoMusteri");
    EXPECT_TRUE(v->sirayagirdim);
    EXPECT_EQ(v->_bakilanUrunBolgesi, &st);
    EXPECT_TRUE(v->gezmeyeBasladim);
    EXPECT_EQ(v->_oldgezmerotasi, z.gameObject().position());
  }
  EXPECT_EQ(got, c.queues);
  EXPECT_EQ(z.aktifsira, 6);
  EXPECT_EQ(z.siracount1 + z.siracount2 + z.siracount3, 6);
  EXPECT_EQ(z.siracount1, static_cast<int>(z.insanSira1.size()));
  EXPECT_EQ(st.Hp, 20 - 6) << "each visitor taken into a queue eats one unit";
  EXPECT_LT(z.sirafixer, 0.2f) << "joining restarts the search timer";
}

INSTANTIATE_TEST_SUITE_P(Workers, QueueRotation,
                         ::testing::Values(RotationCase{1, {1, 1, 1, 1, 1, 1}}, RotationCase{2, {1, 2, 1, 2, 1, 2}},
                                           RotationCase{3, {1, 2, 3, 1, 2, 3}}),
                         [](const auto& info) { return "w" + std::to_string(info.param.workers); });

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
  auto visitors = line(farm, 0, c.waiting + 1);
  insan& late = *visitors.back();
  if (c.ownsAnimal) late.myanimal = farm.station(0)._HayvanPool->child(0)->getComponent<HayvanAi>();
  farm.run(0.9);
  BolgeSc& z = farm.zone(0);
  EXPECT_EQ(z.aktifsira, c.waiting);
  EXPECT_EQ(queueOf(z, &late), 0);
  EXPECT_EQ(late.GidilenBolgeNum, 500);
  EXPECT_EQ(late.gameObject().tag(), "Musteri");
  EXPECT_EQ(late.SorunNum, 1);
  EXPECT_EQ(late.dukkanismi, "Chicken");
  EXPECT_TRUE(StationFarm::signShown(late, 0));
  EXPECT_FALSE(late.sirayagirdim);
  for (std::size_t k = 0; k + 1 < visitors.size(); ++k) EXPECT_EQ(queueOf(z, visitors[k]), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedAway,
                         ::testing::Values(TurnAwayCase{"TheTwentySixthWithOneWorker", 25, false},
                                           TurnAwayCase{"AVisitorWithAnAnimal", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZoneSearch, OnlyVisitorsHeadingHereAndWantingToQueueJoin) {
  StationFarm farm;
  farm.open(0);
  BolgeSc& z = farm.zone(0);
  const platform::Vec3 at = z.gameObject().position();
  insan& elsewhere = farm.visitor(at + platform::Vec3{0, 0, 8});
  elsewhere.GidilenBolgeNum = z.BolgeKac + 1;
  elsewhere.sirayagirmekistiyorum = true;
  insan& browsing = farm.visitor(at + platform::Vec3{0, 0, 7});
  browsing.GidilenBolgeNum = z.BolgeKac;
  insan& far = farm.visitor(at + platform::Vec3{0, 0, 10.5f});
  far.GidilenBolgeNum = z.BolgeKac;
  far.sirayagirmekistiyorum = true;
  farm.run(1);
  EXPECT_EQ(z.aktifsira, 0);
  EXPECT_EQ(elsewhere.SorunNum, 0) << "not heading here: left alone";
  EXPECT_FALSE(elsewhere.gezmeyeBasladim);
  EXPECT_TRUE(browsing.gezmeyeBasladim) << "within reach it browses around the zone";
  EXPECT_EQ(browsing._oldgezmerotasi, at);
  EXPECT_EQ(browsing.gameObject().tag(), "Musteri");
  EXPECT_FALSE(far.gezmeyeBasladim) << "beyond the search radius";
  EXPECT_EQ(far.SorunNum, 0);
  browsing.sirayagirmekistiyorum = true;
  farm.run(0.1);
  EXPECT_EQ(queueOf(z, &browsing), 1);
}

TEST(ZoneService, OneServiceFromCallToFreeSlot) {
  StationFarm::Options o;
  o.permanentKazanc = 50;
  StationFarm farm(o);
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  BolgeSc& z = farm.zone(0);
  insan& v = farm.queuer(0);
  platform::NavAgent* worker = z._calisan1;
  platform::GameObject* speech = worker->gameObject().child(2);
  ASSERT_NE(speech, nullptr);
  // The zone took its service time when it first ran, before the purchase.
  EXPECT_FLOAT_EQ(z.aktifproccess, 0.7f);

  int frames = 0;
  while (!z.dolu1 && frames < 120) {
    farm.frame();
    ++frames;
  }
  ASSERT_TRUE(z.dolu1);
  EXPECT_EQ(z._insan1, &v);
  EXPECT_DOUBLE_EQ(v.Kacparaborcumvar, 9) << "first station, PermanentKazanc 50";
  EXPECT_TRUE(v.iseBasladim);
  EXPECT_TRUE(v.almakistiyorum);
  EXPECT_FALSE(v._nav->enabled());
  EXPECT_TRUE(v._myanim->getBool("konusma"));
  EXPECT_TRUE(speech->activeSelf());
  EXPECT_FALSE(worker->mayMove());
  EXPECT_EQ(z.siracount1, 0);
  EXPECT_EQ(z.aktifsira, 0);
  EXPECT_EQ(st.Hp, 19);

  int serving = 0;
  while (z.dolu1 && serving < 300) {
    farm.frame();
    ++serving;
  }
  // 0.7 s of talk and 0.25 s of handing over.
  EXPECT_NEAR(serving / 60.0, 0.95, 2.5 / 60.0);
  ASSERT_NE(v.myanimal, nullptr);
  EXPECT_EQ(v.myanimal->_sahip, &v);
  EXPECT_EQ(v.myanimal->_satinAlanKisi, v.HayvanTakipNoktasi);
  EXPECT_EQ(st.UrunSayisi, 0);
  EXPECT_DOUBLE_EQ(v.Kacparaborcumvar, 9);
  EXPECT_EQ(v.gameObject().tag(), "Musteri");
  EXPECT_EQ(v.GidilenBolgeNum, -1);
  EXPECT_FALSE(v.almakistiyorum);
  EXPECT_FALSE(v.iseBasladim);
  EXPECT_TRUE(v._nav->enabled());
  EXPECT_FALSE(v._myanim->getBool("konusma"));
  EXPECT_FALSE(speech->activeSelf());
  EXPECT_TRUE(worker->mayMove());
  EXPECT_EQ(worker->destination(), z._managerNoktalari[0]);
  EXPECT_EQ(z._insan1, nullptr);
  EXPECT_GE(z.mutlurandom, 1);
  EXPECT_LE(z.mutlurandom, 9);
  EXPECT_EQ(StationFarm::signShown(v, 1), z.mutlurandom == 1);
  EXPECT_FALSE(StationFarm::signShown(v, 0));
  EXPECT_FALSE(StationFarm::signShown(v, 4));
  EXPECT_FLOAT_EQ(z.aktifproccess, 7.5f) << "later services take the station's current time";
}

TEST(ZoneService, AboutOneServedVisitorInNineIsHappy) {
  // On the walk mesh, so each worker walks to whichever visitor its queue holds.
  StationFarm::Options o;
  o.mesh = true;
  StationFarm farm(o);
  SahilEklentiler& st = farm.open(0, 3);
  st.ProccesSec = 1;  // 0.7 s services
  BolgeSc& z = farm.zone(0);
  int served = 0, happy = 0;
  for (int round = 0; round < 40; ++round) {
    st.Hp = 20;
    farm.stock(st, 3);
    const auto v = line(farm, 0, 3);
    auto busy = [&] {
      return !v[0]->myanimal || !v[1]->myanimal || !v[2]->myanimal || z.dolu1 || z.dolu2 || z.dolu3;
    };
    for (int f = 0; f < 900 && busy(); ++f) farm.frame();
    for (insan* x : v) {
      served += x->myanimal != nullptr;
      happy += StationFarm::signShown(*x, 1);
      // Home, out of the way of the next round, and the animal back in its pool.
      if (x->myanimal) x->myanimal->SendMeMyPool();
      x->gameObject().setActive(false);
    }
  }
  EXPECT_EQ(served, 120);
  // One in nine of 120 is about 13; a sign on every visitor or on none is a fault.
  EXPECT_GE(happy, 4);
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
  SahilEklentiler& st = farm.open(0);
  if (c.stock) farm.stock(st, 2);
  if (!c.food) st.Hp = 0;
  insan& v = farm.queuer(0);
  farm.run(3);
  BolgeSc& z = farm.zone(0);
  EXPECT_EQ(queueOf(z, &v), 1) << "the visitor keeps waiting";
  EXPECT_EQ(z.siracount1, 1);
  EXPECT_EQ(z._insan1, nullptr);
  EXPECT_FALSE(z.dolu1);
  EXPECT_FALSE(v.almakistiyorum);
  EXPECT_EQ(v.gameObject().tag(), "NoMusteri");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoneIdle,
                         ::testing::Values(IdleCase{"NoFood", false, true}, IdleCase{"NoStock", true, false},
                                           IdleCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZoneService, AStockThatRunsOutMidServiceClearsTheBill) {
  StationFarm::Options o;
  o.permanentKazanc = 50;
  StationFarm farm(o);
  SahilEklentiler& st = farm.open(0, 2);
  farm.stock(st, 1);
  insan& a = farm.queuer(0, 1);
  insan& b = farm.queuer(0, 2);
  farm.run(0.85);
  BolgeSc& z = farm.zone(0);
  ASSERT_TRUE(z.dolu1 && z.dolu2) << "both called while one animal was left";
  EXPECT_DOUBLE_EQ(a.Kacparaborcumvar, 9);
  EXPECT_DOUBLE_EQ(b.Kacparaborcumvar, 9);
  farm.run(1.2);
  EXPECT_FALSE(z.dolu1 || z.dolu2);
  insan& lucky = a.myanimal ? a : b;
  insan& unlucky = a.myanimal ? b : a;
  ASSERT_NE(lucky.myanimal, nullptr);
  EXPECT_EQ(unlucky.myanimal, nullptr);
  EXPECT_DOUBLE_EQ(lucky.Kacparaborcumvar, 9);
  EXPECT_DOUBLE_EQ(unlucky.Kacparaborcumvar, 0);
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
  SahilEklentiler& st = farm.open(0);
  BolgeSc& z = farm.zone(0);
  auto waiting = line(farm, 0, 3);
  farm.run(0.9);
  ASSERT_EQ(z.siracount1, 3);
  ASSERT_EQ(z.aktifsira, 3);
  switch (c.how) {
    case Gone::Pooled:
      for (insan* v : waiting) v->gameObject().setActive(false);
      break;
    case Gone::ReusedElsewhere:
      for (insan* v : waiting) {
        v->gameObject().setTag("Musteri");
        v->GidilenBolgeNum = 0;
      }
      break;
    case Gone::CountAboveEntries:
      for (insan* v : waiting) v->gameObject().setActive(false);
      farm.frame();
      z.siracount1 = 3;  // a count nobody in the queue stands for
      break;
  }
  farm.frame();
  EXPECT_EQ(z.siracount1, 0);
  EXPECT_TRUE(z.insanSira1.empty());
  EXPECT_EQ(z.aktifsira, 0);

  // The zone serves again: a newcomer is called and sold an animal.
  farm.stock(st, 1);
  insan& next = farm.queuer(0);
  farm.run(2.5);
  EXPECT_NE(next.myanimal, nullptr);
  EXPECT_EQ(z.siracount1, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckQueue,
                         ::testing::Values(StuckCase{"VisitorsBackInThePool", Gone::Pooled},
                                           StuckCase{"VisitorsReusedForAnotherVisit", Gone::ReusedElsewhere},
                                           StuckCase{"CountAboveTheEntries", Gone::CountAboveEntries}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StuckQueue, ACalledVisitorThatLeavesFreesTheSlot) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  BolgeSc& z = farm.zone(0);
  // Too far from the worker to meet it: the walk never ends without a mesh.
  insan& v = farm.visitor(z.gameObject().position() + platform::Vec3{3, 0, 0});
  v.GidilenBolgeNum = z.BolgeKac;
  v.sirayagirmekistiyorum = true;
  farm.run(1);
  ASSERT_EQ(z._insan1, &v);
  EXPECT_EQ(z._calisan1->destination(), v.gameObject().position());
  v.gameObject().setActive(false);
  farm.frame();
  EXPECT_EQ(z._insan1, nullptr);
  EXPECT_EQ(z.siracount1, 0);
  EXPECT_EQ(z._calisan1->destination(), z._managerNoktalari[0]);
  insan& next = farm.queuer(0);
  farm.run(2.5);
  EXPECT_NE(next.myanimal, nullptr);
}

}  // namespace
}  // namespace bc
