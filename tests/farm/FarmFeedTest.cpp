#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

FarmTestFarm::Options withStations(std::function<void(Game&)> before = {}) {
  return {.stations = true, .beforeBuild = std::move(before)};
}

// Runs until `done` holds, at most `limit` seconds; returns the time taken or
// nothing on time-out.
std::optional<double> runUntil(FarmTestFarm& f, double limit, const std::function<bool()>& done) {
  for (double t = 0; t < limit; t += TestGame::kFrame) {
    if (done()) return t;
    f.frame();
  }
  return std::nullopt;
}

TEST(FarmFeedTarget, TheHungriestBoughtStationWithoutACarrierIsChosen) {
  struct Pen {
    bool bought;
    std::int32_t hp;
    bool reserved;
  };
  struct Case {
    const char* name;
    std::vector<Pen> pens;
    int expected;  // -1: none
  } cases[] = {
      {"lowest food", {{true, 15, false}, {true, 4, false}, {true, 9, false}}, 1},
      {"equal food goes to the earlier", {{true, 6, false}, {true, 5, false}, {true, 5, false}}, 1},
      {"not bought is skipped", {{true, 12, false}, {false, 0, false}, {true, 8, false}}, 2},
      {"a pen with a carrier coming is skipped", {{true, 3, true}, {true, 10, false}}, 1},
      {"full pens need nothing", {{true, 20, false}, {true, 20, false}}, -1},
      {"nobody bought", {{false, 0, false}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FarmTestFarm f(withStations());
    for (std::size_t i = 0; i < c.pens.size(); ++i) {
      SahilEklentiler& st = f.station(static_cast<int>(i));
      if (c.pens[i].bought) st.OpenStation();
      st.Hp = c.pens[i].hp;
      st.BiriBesliyor = c.pens[i].reserved;
    }
    SahilEklentiler* got = f.barn().HedefBolge();
    if (c.expected < 0) EXPECT_EQ(got, nullptr);
    else EXPECT_EQ(got, &f.station(c.expected));
  }
}

TEST(FarmFeedLoad, ACarrierTakesNoMoreThanStockStrengthOrThePenHolds) {
  struct Case {
    std::int32_t perTripSaved, stock, maxHp;
    float stone;
    std::int32_t load;
  } cases[] = {
      {10, 25, 20, 1, 20},    // 20 per trip in hand, pen holds 20
      {10, 7, 20, 1, 7},      // the stock runs out
      {190, 100, 20, 1, 20},  // strong carriers, small pen
      {190, 100, 20, 1.5f, 30},
      {5, 100, 40, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    FarmTestFarm f(withStations([&](Game& g) { g.save().saveInt("TekSeferdeTasinanYemek", c.perTripSaved); }));
    SahilEklentiler& st = f.station(0);
    st.OpenStation();
    st.MaxHp = c.maxHp;
    st.tas_yemartisi = c.stone;
    st.Hp = 0;
    f.shared().AktifToplnanMal = c.stock;
    f.barn().MusaitiGonder();
    TasiyiciCiftlik& t = f.carrier(0);
    EXPECT_TRUE(t.Tasiyor);
    EXPECT_EQ(t._hedef, &st);
    EXPECT_EQ(t.TasinanMal, c.load);
    EXPECT_EQ(f.shared().AktifToplnanMal, c.stock - c.load);
    int shown = 0;
    for (auto* b : t._MalObjects->children()) shown += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.load / 10);
  }
}

TEST(FarmFeedTrip, ATapSendsACarrierThatFeedsThePenUpToItsCapacityAndComesHome) {
  FarmTestFarm f(withStations());
  SahilEklentiler& st = f.station(0);
  st.OpenStation();
  st.Hp = 3;
  AlisverisSepeti::TiklamakGerek(f.game());
  f->tapObject(&f.barn().gameObject());
  f.run(0.1);
  TasiyiciCiftlik& t = f.carrier(0);
  ASSERT_TRUE(t.Tasiyor);
  EXPECT_TRUE(st.BiriBesliyor);
  EXPECT_TRUE(st.yemgeliyorbool);
  EXPECT_TRUE(st._yemGeliyorSign->activeSelf());
  EXPECT_FALSE(st._yemYokSign->activeSelf());
  EXPECT_FALSE(f.shared()._showpress->activeSelf());
  EXPECT_EQ(t.TasinanMal, 20);
  EXPECT_EQ(f.shared().AktifToplnanMal, 5);
  // A second tap finds no other pen in need and no idle carrier.
  f->tapObject(&f.barn().gameObject());
  f.run(0.1);
  EXPECT_EQ(f.shared().AktifToplnanMal, 5);

  std::int32_t highest = 0;
  auto delivered = runUntil(f, 120, [&] {
    highest = std::max(highest, st.Hp);
    return t.attim;
  });
  ASSERT_TRUE(delivered) << "the carrier never reached the pen";
  EXPECT_EQ(st.Hp, 20) << "3 + 20 is cut at the pen's 20";
  EXPECT_LE(highest, st.MaxHp);
  EXPECT_FALSE(st.BiriBesliyor);
  EXPECT_EQ(t.TasinanMal, 0);
  for (auto* b : t._MalObjects->children()) EXPECT_FALSE(b->activeSelf());

  auto home = runUntil(f, 120, [&] { return !t.Tasiyor; });
  ASSERT_TRUE(home) << "the carrier never got home";
  EXPECT_EQ(t._hedef, nullptr);
  EXPECT_FALSE(t.attim);
  EXPECT_LT(platform::Vec3::distance(t.gameObject().position(), t._evim->position()), 3.0f);
}

TEST(FarmFeedTrip, TwoCarriersServeTwoPensHungriestFirst) {
  FarmTestFarm f(withStations([](Game& g) { g.save().saveInt("TarlaCalisanSayisi", 2); }));
  SahilEklentiler& a = f.station(0);
  SahilEklentiler& b = f.station(1);
  a.OpenStation();
  b.OpenStation();
  a.Hp = 8;
  b.Hp = 2;
  f.shared().AktifToplnanMal = 100;
  f.barn().MusaitiGonder();
  f.barn().MusaitiGonder();
  f.barn().MusaitiGonder();  // no third carrier
  EXPECT_EQ(f.carrier(0)._hedef, &b);
  EXPECT_EQ(f.carrier(1)._hedef, &a);
  EXPECT_EQ(f.shared().AktifToplnanMal, 60);
  // The pens eat meanwhile, so watch the highest food each reaches.
  std::int32_t topA = 0, topB = 0;
  auto both = runUntil(f, 150, [&] {
    topA = std::max(topA, a.Hp);
    topB = std::max(topB, b.Hp);
    return !f.carrier(0).Tasiyor && !f.carrier(1).Tasiyor;
  });
  ASSERT_TRUE(both);
  EXPECT_EQ(topA, 20);
  EXPECT_EQ(topB, 20);
}

}  // namespace
}  // namespace bc::testing
