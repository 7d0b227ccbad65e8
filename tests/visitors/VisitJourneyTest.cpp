// One visit from car to car on the first farm: the start point, a cash
// desk, the exit gate and home, with every counter it touches.
#include <gtest/gtest.h>

#include "facilities/YazarKasa1.h"
#include "tests/visitors/VisitorFarm.h"
#include "visitors/Arabam.h"

namespace bc::testing {
namespace {

using platform::GameObject;

TEST(VisitJourney, FromTheCarThroughTheDeskAndHomeAgain) {
  VisitorFarmOptions o;
  o.opened = 1;
  VisitorFarm f(o);
  f.game().destroy(f.game().find("CheckAvaliableStores"));
  f.run(0.05);
  f.setOpen({0});  // with a bill and three places behind it, a visitor heads for a desk

  Arabam* car = nullptr;
  ASSERT_GE(f.runUntil(15, [&] {
    for (GameObject* o : f.game().findWithTag("Araba"))
      if (auto* a = o->getComponent<Arabam>(); a->kacKisiCikti > 0) car = a;
    return car != nullptr;
  }), 0);
  f.state().AcilanToplamBolge = 0;  // this car only
  car->kackisi = 1;
  insan* v = nullptr;
  for (GameObject* o : f.game().findAllWithName("insan"))
    if (auto* i = o->getComponent<insan>(); i && i->_mycar == car) v = i;
  ASSERT_NE(v, nullptr);
  v->Kacparaborcumvar = 80;
  v->GezdigimYerler = 3;
  EXPECT_EQ(f.state().AktifinsanSayisi, 0);

  ASSERT_GE(f.runUntil(20, [&] { return v->forstart; }), 0);
  EXPECT_EQ(f.state().AktifinsanSayisi, 1);
  EXPECT_EQ(f.state().SimdiyeKadarKesilenBilet, 1);
  EXPECT_TRUE(v->kasayiariyorum || v->kasayageldim);
  EXPECT_DOUBLE_EQ(f.state().Reputation(), 10) << "one choice at the start point";

  const double money = f.state().Para();
  ASSERT_GE(f.runUntil(60, [&] { return v->cikisagidiyorum; }), 0) << "queued and served";
  EXPECT_DOUBLE_EQ(f.state().Para(), money + 80);
  ASSERT_GE(f.runUntil(60, [&] { return v->kapidanciktim; }), 0) << "through the exit gate";
  EXPECT_EQ(f.state().AktifinsanSayisi, 0);
  EXPECT_EQ(f.state().HizmetverileninsanSayisi, 1);
  EXPECT_DOUBLE_EQ(f.state().Reputation(), 20);

  ASSERT_GE(f.runUntil(60, [&] { return !v->gameObject().activeSelf(); }), 0) << "back at the car";
  EXPECT_EQ(v->gameObject().parent(), f.game().find("insanPool"));
  EXPECT_TRUE(car->donuyorum);
  ASSERT_GE(f.runUntil(60, [&] { return !car->gameObject().activeSelf(); }), 0) << "the car drives off";
  EXPECT_EQ(car->gameObject().parent(), f.game().find("ArabaPool"));
  EXPECT_EQ(f.state().kullanilanparkyeri, 0);
}

}  // namespace
}  // namespace bc::testing
