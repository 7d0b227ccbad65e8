// Birth slots, the animal catalogue and market factors, and the young
// animals' behaviour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/ui/Slider.h"
#include "stations/HayvanYoneticisi.h"
#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

using testing::StationFarm;

std::array<bool, 3> running(YumurtaDogum& b) { return {b.Yumurta1dolu, b.Yumurta2dolu, b.Yumurta3dolu}; }

struct SlotCase {
  int workers;
  std::int32_t stock;
  std::array<bool, 3> expected;
};

class BirthSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(BirthSlots, StartByWorkersAndRoomInTheStock) {
  const SlotCase& c = GetParam();
  StationFarm farm;
  SahilEklentiler& st = farm.open(0, c.workers);
  farm.stock(st, c.stock);
  farm.frame();
  EXPECT_EQ(running(farm.births(0)), c.expected);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(farm.births(0).yumurtalar[k]->activeSelf(), c.expected[k]) << "egg " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BirthSlots,
    ::testing::Values(SlotCase{1, 0, {true, false, false}}, SlotCase{1, 4, {true, false, false}},
                      SlotCase{1, 5, {false, false, false}}, SlotCase{3, 0, {true, true, true}},
                      SlotCase{3, 2, {true, true, true}}, SlotCase{3, 3, {true, true, false}},
                      SlotCase{3, 4, {true, false, false}}, SlotCase{3, 5, {false, false, false}}),
    [](const auto& info) {
      return "w" + std::to_string(info.param.workers) + "stock" + std::to_string(info.param.stock);
    });

TEST(BirthSlots, ABirthPutsAnAnimalInThePenAfterTheBirthTime) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0, 3);
  YumurtaDogum& b = farm.births(0);
  const std::size_t poolBefore = st._HayvanPool->childCount();
  farm.run(4.9);  // 10 / (1 + 1) = 5 s per birth
  EXPECT_EQ(st.UrunSayisi, 0);
  EXPECT_GT(b.bars[0]->value(), 4.5f);
  EXPECT_FLOAT_EQ(b.bars[0]->maxValue, 5);
  farm.run(0.2);
  EXPECT_EQ(st.UrunSayisi, 3);
  EXPECT_EQ(st._urunContainer->childCount(), 3u);
  EXPECT_EQ(st._HayvanPool->childCount(), poolBefore - 3);
  EXPECT_EQ(b._animMother->getInteger("animation"), 7);
  farm.run(0.6);
  EXPECT_EQ(b._animMother->getInteger("animation"), 0);
  // The slots start again at once while there is room.
  EXPECT_EQ(running(b), (std::array<bool, 3>{true, true, false}));
}

TEST(BirthSlots, StarvingFreezesRunningSlotsAndABoostShortensThem) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  YumurtaDogum& b = farm.births(0);
  farm.run(2);
  const float before = b.Yumurta1timer;
  st.Hp = 0;
  farm.run(3);
  EXPECT_TRUE(st.isdead);
  EXPECT_FLOAT_EQ(b.Yumurta1timer, before);
  EXPECT_TRUE(b.Yumurta1dolu);
  st.YemVer(10);
  st.randomyemektimer = 0;
  farm.frame();
  EXPECT_FALSE(st.isdead);
  // A speed boost now: 10 / (1 + 10) s, already passed, so the birth ends at once.
  farm.state().BoosterProccess = 10;
  farm.frame();
  EXPECT_EQ(st.UrunSayisi, 1);
}

TEST(BirthSlots, AChangedKindReplacesTheMotherAndTheNextBirths) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  farm.frame();
  st.HayvanDegistir("rabbit");
  farm.frame();
  EXPECT_EQ(farm->save().loadText("kayitliHayvan2"), "rabbit");
  EXPECT_EQ(st._HayvanPool, farm->find("rabbitPool"));
  EXPECT_EQ(st._BolgeName, "Rabbit");
  ASSERT_EQ(st._motherArea->childCount(), 1u);
  EXPECT_EQ(st._motherArea->child(0)->name(), "rabbit");
  ASSERT_NE(farm.births(0)._animMother, nullptr);
  EXPECT_EQ(&farm.births(0)._animMother->gameObject(), st._motherArea->child(0)->child(0)->child(0));
  // The chicken already for sale stays; the next birth is a rabbit.
  ASSERT_EQ(st._urunContainer->childCount(), 1u);
  EXPECT_EQ(st._urunContainer->child(0)->name(), "chicken");
  farm.run(5.5);
  ASSERT_EQ(st._urunContainer->childCount(), 2u);
  EXPECT_EQ(st._urunContainer->child(1)->name(), "rabbit");
  EXPECT_EQ(st._urunContainer->child(1)->getComponent<HayvanAi>()->_mypool, farm->find("rabbitPool"));
}

TEST(Catalogue, MarketFactorsByAge) {
  {
    StationFarm farm;
    farm.open(0);
    farm.open(1);
    farm.open(2);
    for (float f : HayvanYoneticisi::data(farm.game()).hayvankazanclariX) EXPECT_EQ(f, 1.0f);
  }
  StationFarm::Options o;
  o.age = 2;
  o.ageMultiplier = 3;
  StationFarm farm(o);
  farm.open(0);
  farm.open(1);
  farm.open(2);
  auto& d = HayvanYoneticisi::data(farm.game());
  ASSERT_EQ(d.hayvankazanclariX.size(), 3u);
  auto inRange = [&] {
    for (float f : d.hayvankazanclariX) {
      EXPECT_GE(f, 0.7f);
      EXPECT_LE(f, 1.5f);
    }
  };
  inRange();
  const auto rolled = d.hayvankazanclariX;
  farm.run(590);
  EXPECT_EQ(d.hayvankazanclariX, rolled) << "no roll before 600 s";
  farm.run(15);
  EXPECT_NE(d.hayvankazanclariX, rolled);
  EXPECT_LT(d.timerFiyatDegis, 15.0f);
  inRange();
  const auto again = d.hayvankazanclariX;
  farm.open(3);
  EXPECT_EQ(d.hayvankazanclariX.size(), 4u);
  EXPECT_NE(std::vector<float>(d.hayvankazanclariX.begin(), d.hayvankazanclariX.begin() + 3), again)
      << "an opening rolls the market";
}

TEST(Catalogue, AddingAnOwnedKindSavesNothing) {
  StationFarm farm;
  Game& g = farm.game();
  HayvanYoneticisi::BuyukHayvanAddToList(g, "cow");
  HayvanYoneticisi::SulakAlanAddToList(g, "duck");
  HayvanYoneticisi::SulakAlanAddToList(g, "cow");
  EXPECT_EQ(g.save().loadList("tumhayvanlar"), (std::vector<std::string>{"cow", "duck"}));
  EXPECT_EQ(g.save().loadList("sulakalanhayvan"), (std::vector<std::string>{"duck", "cow"}));
  // Mark the saved lists: a second add of the same kinds must not rewrite them.
  g.save().saveList("buyukalanhayvan", {"marker"});
  g.save().saveList("tumhayvanlar", {"marker"});
  HayvanYoneticisi::BuyukHayvanAddToList(g, "cow");
  HayvanYoneticisi::TumHayvanAddToList(g, "duck");
  EXPECT_EQ(g.save().loadList("buyukalanhayvan"), std::vector<std::string>{"marker"});
  EXPECT_EQ(g.save().loadList("tumhayvanlar"), std::vector<std::string>{"marker"});
  EXPECT_EQ(HayvanYoneticisi::data(g).buyukalanhayvan, std::vector<std::string>{"cow"});
}

TEST(Animals, AThrownAnimalLandsOnTheDiagonalOfItsStart) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  farm.run(0.25);  // the 0.2 s pause after activation
  auto* ai = st._urunContainer->child(0)->getComponent<HayvanAi>();
  ASSERT_TRUE(ai->fired);
  EXPECT_GE(ai->random, -7.0f);
  EXPECT_LE(ai->random, 7.0f);
  const platform::Vec3 start = st._urunContainer->position();
  EXPECT_EQ(ai->savedpos, start);
  EXPECT_FLOAT_EQ(ai->target.x - start.x, ai->random);
  EXPECT_FLOAT_EQ(ai->target.z - start.z, ai->random);
  EXPECT_FLOAT_EQ(ai->target.y, -2.08f);
  EXPECT_FALSE(ai->_nav->enabled());
  EXPECT_TRUE(ai->_girisanim->enabled());
  for (int f = 0; f < 120 && ai->fired; ++f) farm.frame();
  EXPECT_FALSE(ai->fired);
  EXPECT_FALSE(ai->_girisanim->enabled());
  const platform::Vec3 landed = ai->gameObject().position();
  EXPECT_NEAR(landed.x - start.x, ai->random, 0.2f);
  EXPECT_NEAR(landed.z - start.z, ai->random, 0.2f);
}

TEST(Animals, StrollInsideTheirArea) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 3);
  farm.run(40);
  const platform::Vec3 centre = st.gameObject().position();
  for (platform::GameObject* a : st._urunContainer->children()) {
    auto* ai = a->getComponent<HayvanAi>();
    ASSERT_TRUE(ai->_nav->hasDestination());
    const platform::Vec3 d = ai->_nav->destination();
    EXPECT_LE(std::fabs(d.x - centre.x), st.GezilecekAlan.x + 1e-3f);
    EXPECT_LE(std::fabs(d.z - centre.z), st.GezilecekAlan.y + 1e-3f);
    EXPECT_EQ(ai->GeziYapilacakBolge, st.GezilecekAlan);
  }
}

TEST(Animals, AnIdleSpellStopsTheAnimalForTenSeconds) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  auto* ai = st._urunContainer->child(0)->getComponent<HayvanAi>();
  for (int f = 0; f < 200 && (!ai->hazir || ai->fired); ++f) farm.frame();
  ASSERT_FALSE(ai->fired);
  ai->randomyolver = 8.5f;  // the draw that starts an idle spell
  ai->digeranim = 2;
  ai->timerGezin = 0;  // and no new stroll point drawn over it
  farm.frame();
  EXPECT_TRUE(ai->mesgul);
  EXPECT_FALSE(ai->_nav->mayMove());
  EXPECT_EQ(ai->_anim->getInteger("animation"), 4);
  const platform::Vec3 at = ai->gameObject().position();
  int frames = 1;
  while (ai->mesgul && frames < 700) {
    if (frames == 570) {
      EXPECT_EQ(ai->gameObject().position(), at) << "it stands still while idle";
    }
    farm.frame();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 10.0, 2.5 / 60.0);
  EXPECT_TRUE(ai->_nav->mayMove());
  EXPECT_FLOAT_EQ(ai->mesgulTimer, 0);
}

struct FollowCase {
  float ownerSpeed, expected;
};

class FollowSpeed : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowSpeed, SetOnceFromTheOwner) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  farm.run(1.5);
  insan& buyer = farm.visitor(st.zone()->gameObject().position());
  buyer._nav->setSpeed(GetParam().ownerSpeed);
  ASSERT_TRUE(st.UrunuMusteriyeVer(buyer.HayvanTakipNoktasi, &buyer));
  HayvanAi* ai = buyer.myanimal;
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(st.UrunSayisi, 0);
  EXPECT_EQ(ai->gameObject().parent(), nullptr);
  EXPECT_TRUE(ai->satinAlindim);
  EXPECT_EQ(ai->_sahip, &buyer);
  EXPECT_FLOAT_EQ(ai->maxtimer, 0.6f);
  farm.frame();
  EXPECT_FLOAT_EQ(ai->_nav->speed(), GetParam().expected);
  buyer._nav->setSpeed(20);
  farm.frame();
  EXPECT_FLOAT_EQ(ai->_nav->speed(), GetParam().expected) << "set a single time";
  farm.run(1);
  EXPECT_EQ(ai->_nav->destination(), buyer.HayvanTakipNoktasi->position());
}

INSTANTIATE_TEST_SUITE_P(Speeds, FollowSpeed,
                         ::testing::Values(FollowCase{4, 5}, FollowCase{5, 5}, FollowCase{6, 8}),
                         [](const auto& info) { return "owner" + std::to_string(static_cast<int>(info.param.ownerSpeed)); });

TEST(Animals, StayInThePenAndFollowTheBuyerOnTheWalkMesh) {
  StationFarm::Options o;
  o.mesh = true;
  StationFarm farm(o);
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 2);
  const auto& pen = farm.layout()["stations"][0]["pen"];
  auto inPen = [&](platform::Vec3 p) {
    return p.x >= pen[0].get<float>() && p.x <= pen[2].get<float>() && p.z >= pen[1].get<float>() &&
           p.z <= pen[3].get<float>();
  };
  farm.run(30);
  for (platform::GameObject* a : st._urunContainer->children()) EXPECT_TRUE(inPen(a->position()));

  // A buyer at the zone walks off along the avenue; its animal keeps up.
  const platform::Vec3 zonePos = st.zone()->gameObject().position();
  insan& buyer = farm.visitor(zonePos);
  buyer._nav->setSpeed(4);
  ASSERT_TRUE(st.UrunuMusteriyeVer(buyer.HayvanTakipNoktasi, &buyer));
  HayvanAi* ai = buyer.myanimal;
  const platform::Vec3 goal = zonePos + platform::Vec3{0, 0, 20};
  buyer._nav->setDestination(goal);
  farm.run(8);
  ASSERT_TRUE(ai->_nav->onMesh());
  EXPECT_LT(platform::Vec3::distance(buyer.gameObject().position(), goal), 2.0f);
  EXPECT_LT(platform::Vec3::distance(ai->gameObject().position(), buyer.gameObject().position()), 3.0f);
  EXPECT_FALSE(inPen(ai->gameObject().position()));
}

TEST(Animals, SoldRightAfterItsBirthItStillFollowsItsBuyer) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  insan& buyer = farm.visitor(st.zone()->gameObject().position());
  ASSERT_TRUE(st.UrunuMusteriyeVer(buyer.HayvanTakipNoktasi, &buyer));
  HayvanAi* ai = buyer.myanimal;
  farm.run(1);
  EXPECT_TRUE(ai->satinAlindim);
  EXPECT_EQ(ai->_sahip, &buyer);
  EXPECT_EQ(ai->_satinAlanKisi, buyer.HayvanTakipNoktasi);
  EXPECT_FALSE(ai->fired);
  EXPECT_TRUE(ai->_nav->enabled());
  EXPECT_EQ(ai->_nav->destination(), buyer.HayvanTakipNoktasi->position());
}

TEST(Animals, TheCleaningWalkVisitsFourSpotsThenHandsTheOwnerBack) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  platform::GameObject* area = farm->createObject("TemizlikBolumu");
  for (int k = 0; k < 4; ++k) farm->createObject("Nokta", area)->setPosition({10.0f * static_cast<float>(k), 0, 40});
  farm.stock(st, 1);
  farm.run(0.5);
  insan& owner = farm.visitor(st.zone()->gameObject().position());
  ASSERT_TRUE(st.UrunuMusteriyeVer(owner.HayvanTakipNoktasi, &owner));
  HayvanAi* ai = owner.myanimal;
  ai->startTask(ai->TemizligeBasla());
  EXPECT_TRUE(ai->temizlikyapiyorum);
  // Spot k is reached after 0.2, 2.2, 6.7 and 9.7 s; the walk ends at 12.7 s.
  const double at[4] = {0.3, 2.3, 6.8, 9.8};
  double now = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    farm.run(at[k] - now);
    now = at[k];
    EXPECT_EQ(ai->_nav->destination(), area->child(k)->position()) << "spot " << k;
  }
  EXPECT_TRUE(ai->temizlikyapiyorum);
  const double reputation = farm.state().Reputation();
  farm.run(12.9 - now);
  EXPECT_FALSE(ai->temizlikyapiyorum);
  EXPECT_EQ(farm.state().Reputation(), reputation) << "the owner is handed back half a second later";
  farm.run(0.5);
  EXPECT_GT(farm.state().Reputation(), reputation) << "the owner chose where to go next";
}

TEST(Animals, VetCarAndPool) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  farm.run(1.5);
  insan& buyer = farm.visitor(st.zone()->gameObject().position());
  ASSERT_TRUE(st.UrunuMusteriyeVer(buyer.HayvanTakipNoktasi, &buyer));
  HayvanAi* ai = buyer.myanimal;
  ai->Veterinerde();
  EXPECT_TRUE(ai->veterinerde);
  EXPECT_FALSE(ai->_nav->mayMove());
  EXPECT_EQ(ai->_anim->getInteger("animation"), 5);
  ai->ArabayaKondu();
  EXPECT_EQ(ai->_anim->getInteger("animation"), 0);
  ai->SendMeMyPool();
  EXPECT_FALSE(ai->gameObject().activeSelf());
  EXPECT_EQ(ai->gameObject().parent(), st._HayvanPool);
  EXPECT_EQ(ai->gameObject().localPosition(), platform::Vec3{});
  // Back in the pool it is born again like any other.
  farm.run(6);
  EXPECT_EQ(st.UrunSayisi, 1);
}

}  // namespace
}  // namespace bc
