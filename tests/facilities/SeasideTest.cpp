// The seaside: pickups that turn up every 90 s and pay when tapped, the
// sunbeds, and the UFO's visits on a farm played through taps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Checkout.h"
#include "core/SaveKeys.h"
#include "facilities/CashPickup.h"
#include "facilities/CrystalPickup.h"
#include "facilities/Sunbeds.h"
#include "facilities/Ufo.h"
#include "platform/Collider.h"
#include "platform/SaveStore.h"
#include "scenes/FarmLayout.h"
#include "scenes/SeasideBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/StationZone.h"
#include "tests/core/TestGame.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

using platform::GameObject;

// The seaside of the first farm on its own.
class Beach : public ::testing::Test {
 protected:
  // Each test gets a new game holding just the seaside built from the first layout. SetUp makes
  // the parent object itself, and the short run gives the components their first frames before a
  // test reads them.
  testing::TestGame t;
  void SetUp() override {
    buildSeaside(t.game(), FarmLayout::load(BC_SOURCE_ASSET_DIR, 1), t->createObject("Bolum1"));
    t.run(0.1);
  }
  template <class P>
  P& pickup(const std::string& name) {
    return *t->find(name)->getComponent<P>();
  }
};

TEST_F(Beach, PickupsTurnUpEvery90SecondsSomewhereInTheirStretchOfSea) {
  auto& cash = pickup<CashPickup>("CashCollectDeniz");
  auto& crystal = pickup<CrystalPickup>("CrystalCollectDeniz");
  EXPECT_FALSE(cash.marker->activeSelf()) << "nothing on offer at first";
  EXPECT_FALSE(cash.collider->enabled()) << "and nothing to tap";
  const auto* area = t->find("DenizAlani")->getComponent<platform::BoxCollider>();
  const platform::Vec3 c = area->worldCenter(), h = area->worldHalfExtents();
  std::set<std::int32_t> offered;
  std::set<std::pair<int, int>> spots;
  for (int cycle = 0; cycle < 30; ++cycle) {
    // Half a second more than the period, so each run takes in one new offer. Over 30 cycles the
    // surplus adds up to 15 s, too little for a second offer to slip into a run.
    t.run(90.5);
    ASSERT_TRUE(cash.ready && crystal.ready);
    EXPECT_TRUE(cash.marker->activeSelf());
    EXPECT_TRUE(crystal.collider->enabled());
    for (GameObject* o : {&cash.gameObject(), &crystal.gameObject()}) {
      // Only x and z are compared, since the stretch of sea bounds where a pickup floats and not
      // its height.
      const platform::Vec3 p = o->position();
      EXPECT_LE(std::abs(p.x - c.x), h.x);
      EXPECT_LE(std::abs(p.z - c.z), h.z);
      // Positions are cut to whole units, so tiny differences do not count as new spots. Both
      // pickups share the set, which can reach 60 entries in 30 cycles.
      spots.insert({static_cast<int>(p.x), static_cast<int>(p.z)});
    }
    offered.insert(crystal.crystal);
  }
  EXPECT_EQ(offered, (std::set<std::int32_t>{1, 2, 3})) << "1, 2 or 3 crystals, each in turn";
  EXPECT_GT(spots.size(), 20u) << "a new spot each time, collected or not";
}

TEST_F(Beach, TheCashOnOfferFollowsTheEarningsTally) {
  struct Case {
    double tally;
    double offered;
  };
  // The offer is 12500 plus a quarter of the tally: 4000 adds 1000 and gives 13500, and a million
  // adds 250000.
  const Case cases[] = {{0, 12500}, {4000, 13500}, {1e6, 262500}};
  auto& cash = pickup<CashPickup>("CashCollectDeniz");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tally);
    // Set before the wait because the amount is worked out when the pickup turns up. The earlier
    // offer is left untapped, and the next one replaces its amount.
    t->state().earningsTally = c.tally;
    t.run(90.5);
    EXPECT_DOUBLE_EQ(cash.cash, c.offered);
  }
}

TEST(Sunbeds, ShowTheirBedsUpToTheLimit) {
  for (std::size_t beds : {std::size_t{0}, std::size_t{3}, std::size_t{255}, std::size_t{300}}) {
    SCOPED_TRACE(beds);
    testing::TestGame t;
    GameObject* group = t->createObject("Sezlonglar");
    // The beds start hidden, so any bed found active afterwards was switched on by the component.
    // With 300 beds, 255 are shown and 45 stay hidden.
    for (std::size_t i = 0; i < beds; ++i) t->createObject("Sezlong", group)->setActive(false);
    group->addComponent<Sunbeds>();
    t.run(0.1);
    std::size_t shown = 0;
    for (GameObject* b : group->children()) shown += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, std::min<std::size_t>(beds, 255));
  }
}

// ---- on a farm, through taps ----

class SeasideFarm : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-seaside", 3};
  Game& game() { return play.game(); }
  // Must return void, because the ASSERT macros leave the function they stand in with a plain
  // return.
  void start() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
    ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  }
  template <class P>
  P& pickup(const std::string& name) {
    return *game().findPath("Farm/Sahil/" + name)->getComponent<P>();
  }
};

TEST_F(SeasideFarm, TappedPickupsPayAndCount) {
  start();
  auto& cash = pickup<CashPickup>("CashCollectDeniz");
  auto& crystal = pickup<CrystalPickup>("CrystalCollectDeniz");
  // Just past the first 90 s, so both pickups are on offer; the balances are noted only after this
  // wait.
  play.sh("run 92\n");
  ASSERT_TRUE(cash.ready && crystal.ready);
  const double money = game().state().money();
  const double earned = game().state().totalMoneyEarned;
  const double offered = cash.cash;
  EXPECT_DOUBLE_EQ(offered, CashPickup::amountFor(game().state().earningsTally));

  play.sh("pan Farm/Sahil/CashCollectDeniz\ntap Farm/Sahil/CashCollectDeniz\nrun 0.2\n");
  EXPECT_DOUBLE_EQ(game().state().money(), money + offered);
  EXPECT_DOUBLE_EQ(game().state().totalMoneyEarned, earned) << "a find, not an earning of the farm";
  EXPECT_FALSE(cash.ready);
  EXPECT_FALSE(cash.marker->activeSelf());
  EXPECT_FALSE(game().state().panelOpen);

  const std::int32_t crystals = game().state().crystal();
  // Noted before the tap, since the crystal's worth differs from one offer to the next.
  const std::int32_t worth = crystal.crystal;
  play.sh("run 0.6\npan Farm/Sahil/CrystalCollectDeniz\ntap Farm/Sahil/CrystalCollectDeniz\nrun 0.2\n");
  EXPECT_EQ(game().state().crystal(), crystals + worth);
  EXPECT_EQ(game().save().loadInt(keys::crystals), crystals + worth);
  // The count is 1 although two pickups have been tapped by now, so one of the two kinds does not
  // add to it.
  EXPECT_EQ(game().state().collectiblesPickedUp, 1);
  EXPECT_EQ(game().save().loadInt(keys::collectiblesPickedUp), 1);
  EXPECT_FALSE(crystal.ready);

  // Both come back later, somewhere else, ready again.
  play.sh("run 91\n");
  EXPECT_TRUE(cash.ready && crystal.ready);
}

TEST_F(SeasideFarm, TheUfoVisitsTwoCrowdedStationsEachTimeTheyAreTapped) {
  start();
  Game& g = game();
  // Setup: money for two stations, bought through the central building's list.
  Checkout(g).grant(100000, Income::NotCounted);
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
          "/Satirlar/Satir2/SatinAl\nrun 0.5\npress " + list + "/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought && play.station(1)->isBought);
  Ufo& ufo = *g.findPath("Farm/Ufo")->getComponent<Ufo>();
  const std::string panel = UpgradeBuilder::kPanel;
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    // Setup: full pens, as a farm with more births would have.
    for (int i = 0; i < 2; ++i) {
      // Eight animals and an empty queue put the station well inside the UFO's conditions, which
      // need at least six animals and at most two waiting. Filling stops early if the pool runs
      // out.
      AnimalStation* st = play.station(i);
      st->youngAnimalCap = 12;
      while (st->youngAnimalCount < 8 && st->takeAnimalFromPool(st->gameObject().position())) ++st->youngAnimalCount;
      st->zone()->waitingCount = 0;
    }
    for (int i = 0; i < 2; ++i) {
      const std::string pen = "Farm/Istasyonlar/Istasyon" + std::to_string(i + 1);
      // The tap also opens the station's own panel, which has to be shut before the next station
      // can be tapped.
      play.sh("pan " + pen + "\ntap " + pen + "\nrun 0.5\npress " + panel + "/Kapat\nrun 2\n");
    }
    ASSERT_TRUE(ufo.target1 && ufo.target2) << "both crowded stations were tapped";
    const double earned = g.state().totalMoneyEarned;
    bool seen = false;
    // visitsMade counts stations and not trips, so it reaches 2 after the first round and 4 after
    // the second. The limit of 170 s keeps a UFO that never comes from hanging the test.
    for (int s = 0; s < 170 && ufo.visitsMade < 2 * visit; ++s) {
      play.sh("run 1\n");
      // Remembered from any second of the flight, because the body is hidden again once the UFO is
      // home.
      seen = seen || ufo.body->activeSelf();
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(ufo.visitsMade, 2 * visit);
    EXPECT_GT(g.state().totalMoneyEarned, earned) << "the animals taken were paid for";
    // The counter is complete at the second station, before the flight back, so the UFO needs this
    // time to get home.
    play.sh("run 10\n");
    EXPECT_FALSE(ufo.busy()) << "back home";
    EXPECT_FALSE(ufo.body->activeSelf());
  }
  // The farm still takes taps.
  play.sh("pan Farm/FarmerArea\ntap Farm/FarmerArea\nrun 0.5\n");
  EXPECT_TRUE(g.state().panelOpen);
  play.sh("press TarlaCanvas/FarmPanel/Close\nrun 1\n");
}

}  // namespace
}  // namespace bc
