/*
 * Checks how bales get from the barn to the animal stations: which station is picked, how much a
 * carrier loads, and the whole trip out and back. The barn picks the hungriest bought station that
 * has no carrier coming, reserves it, and takes the load out of the shared stock at departure. On
 * arrival the carrier fills the pen up to its capacity and frees the reservation, and it becomes
 * idle again once home. The first two tests call the barn directly, while the trips also run
 * frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

// Stations exist only when asked for, and the optional callback can write saved values before the
// build reads them.
FarmTestFarm::Options withStations(std::function<void(Game&)> before = {}) {
  return {.stations = true, .beforeBuild = std::move(before)};
}

// Runs until `done` holds, at most `limit` seconds; returns the time taken or
// nothing on time-out.
std::optional<double> runUntil(FarmTestFarm& f, double limit, const std::function<bool()>& done) {
  // The condition is tested before the frame, so one that already holds returns 0, and one that
  // comes true in the last frame counts as a time-out. It runs once per frame, which lets callers
  // record peak values inside it.
  for (double t = 0; t < limit; t += TestGame::kFrame) {
    if (done()) return t;
    f.frame();
  }
  return std::nullopt;
}

TEST(FarmFeedTarget, TheHungriestBoughtStationWithoutACarrierIsChosen) {
  struct Pen {
    bool bought;
    // Written to foodStock. An opened station holds 20 by default, so 20 means full.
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
    // Pens map to stations by index. A case may list fewer pens than there are stations; the rest
    // stay unopened and so cannot be chosen.
    for (std::size_t i = 0; i < c.pens.size(); ++i) {
      AnimalStation& st = f.station(static_cast<int>(i));
      if (c.pens[i].bought) st.OpenStation();
      // Set after OpenStation so that the case's value stands, whatever opening does to the food.
      st.foodStock = c.pens[i].hp;
      st.carrierAssigned = c.pens[i].reserved;
    }
    AnimalStation* got = f.barn().hungriestStation();
    if (c.expected < 0) EXPECT_EQ(got, nullptr);
    else EXPECT_EQ(got, &f.station(c.expected));
  }
}

TEST(FarmFeedLoad, ACarrierTakesNoMoreThanStockStrengthOrThePenHolds) {
  struct Case {
    // The saved per-trip value is ten lower than the one in hand, so 190 means 200 and 5 means 15.
    // The load is the smallest of that value, the stock and maxHp * stone: the fourth case gives
    // min(200, 100, 20 * 1.5) = 30.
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
    AnimalStation& st = f.station(0);
    st.OpenStation();
    st.foodCapacity = c.maxHp;
    st.gemFoodFactor = c.stone;
    st.foodStock = 0;
    f.shared().balesInStock = c.stock;
    // Called directly, so the trip, the load and the stock are all settled without running a
    // frame.
    f.barn().sendIdleCarrier();
    FeedCarrier& t = f.carrier(0);
    EXPECT_TRUE(t.onTrip);
    EXPECT_EQ(t.targetStation, &st);
    EXPECT_EQ(t.balesCarried, c.load);
    EXPECT_EQ(f.shared().balesInStock, c.stock - c.load);
    int shown = 0;
    for (auto* b : t.carriedBales->children()) shown += b->activeSelf() ? 1 : 0;
    // One bale is shown per full ten carried: 7 shows none, 15 shows one and 30 shows three.
    EXPECT_EQ(shown, c.load / 10);
  }
}

TEST(FarmFeedTrip, ATapSendsACarrierThatFeedsThePenUpToItsCapacityAndComesHome) {
  FarmTestFarm f(withStations());
  AnimalStation& st = f.station(0);
  st.OpenStation();
  st.foodStock = 3;
  Barn::promptBarnTap(f.game());
  f->tapObject(&f.barn().gameObject());
  f.run(0.1);
  FeedCarrier& t = f.carrier(0);
  ASSERT_TRUE(t.onTrip);
  EXPECT_TRUE(st.carrierAssigned);
  EXPECT_TRUE(st.foodOnTheWay);
  EXPECT_TRUE(st.foodOnTheWaySign->activeSelf());
  EXPECT_FALSE(st.noFoodSign->activeSelf());
  EXPECT_FALSE(f.shared().tapHint->activeSelf());
  // The load follows the pen's capacity, not its free room: 20 bales leave although 3 are already
  // there, and 25 - 20 = 5 stay in the barn.
  EXPECT_EQ(t.balesCarried, 20);
  EXPECT_EQ(f.shared().balesInStock, 5);
  // A second tap finds no other pen in need and no idle carrier.
  f->tapObject(&f.barn().gameObject());
  f.run(0.1);
  EXPECT_EQ(f.shared().balesInStock, 5);

  std::int32_t highest = 0;
  // Sampling the food in each frame would catch a moment above capacity that the final value alone
  // could miss.
  auto delivered = runUntil(f, 120, [&] {
    highest = std::max(highest, st.foodStock);
    return t.dropped;
  });
  // The optional tests true when it holds a time, even 0, so this fails on a time-out alone.
  ASSERT_TRUE(delivered) << "the carrier never reached the pen";
  EXPECT_EQ(st.foodStock, 20) << "3 + 20 is cut at the pen's 20";
  EXPECT_LE(highest, st.foodCapacity);
  EXPECT_FALSE(st.carrierAssigned);
  EXPECT_EQ(t.balesCarried, 0);
  for (auto* b : t.carriedBales->children()) EXPECT_FALSE(b->activeSelf());

  auto home = runUntil(f, 120, [&] { return !t.onTrip; });
  ASSERT_TRUE(home) << "the carrier never got home";
  EXPECT_EQ(t.targetStation, nullptr);
  // The flag is cleared at home; otherwise the next trip would start out as already delivered.
  EXPECT_FALSE(t.dropped);
  EXPECT_LT(platform::Vec3::distance(t.gameObject().position(), t.homePoint->position()), 3.0f);
}

TEST(FarmFeedTrip, TwoCarriersServeTwoPensHungriestFirst) {
  FarmTestFarm f(withStations([](Game& g) { g.save().saveInt("TarlaCalisanSayisi", 2); }));
  AnimalStation& a = f.station(0);
  AnimalStation& b = f.station(1);
  a.OpenStation();
  b.OpenStation();
  a.foodStock = 8;
  b.foodStock = 2;
  // Enough for both loads, 100 - 2 * 20 = 60, so the third call is refused for want of a carrier
  // and not of bales.
  f.shared().balesInStock = 100;
  f.barn().sendIdleCarrier();
  f.barn().sendIdleCarrier();
  f.barn().sendIdleCarrier();  // no third carrier
  // The pen with 2 goes first. Its reservation then makes the second call skip it and take the pen
  // with 8.
  EXPECT_EQ(f.carrier(0).targetStation, &b);
  EXPECT_EQ(f.carrier(1).targetStation, &a);
  EXPECT_EQ(f.shared().balesInStock, 60);
  // The pens eat meanwhile, so watch the highest food each reaches.
  std::int32_t topA = 0, topB = 0;
  auto both = runUntil(f, 150, [&] {
    topA = std::max(topA, a.foodStock);
    topB = std::max(topB, b.foodStock);
    return !f.carrier(0).onTrip && !f.carrier(1).onTrip;
  });
  ASSERT_TRUE(both);
  EXPECT_EQ(topA, 20);
  EXPECT_EQ(topB, 20);
}

}  // namespace
}  // namespace bc::testing
