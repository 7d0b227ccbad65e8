// Birth slots, the animal catalogue and market factors, and the young
// animals' behaviour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/ui/Slider.h"
#include "stations/AnimalCatalogue.h"
#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

using testing::StationFarm;

// Drives a small simulated farm through births, the animal catalogue and the behaviour of young
// animals, then reads the public state of the components. A test opens stations, may stock a pen
// directly, and advances time with run() in seconds or frame() for a single step. Stations, births
// and animals share the pool and the sale container: a birth moves an animal from the first to the
// second, a sale detaches it to follow its buyer, and returnToPool() puts it back. Many checks sit
// just before or after a timed event, so the run lengths depend on the birth, pause and roll
// times.
std::array<bool, 3> running(AnimalBirths& b) { return {b.slot1Running, b.slot2Running, b.slot3Running}; }

struct SlotCase {
  int workers;
  std::int32_t stock;
  std::array<bool, 3> expected;
};

class BirthSlots : public ::testing::TestWithParam<SlotCase> {};

// The cases fit a pen that holds five: counting from zero, slot k runs when k is below the workers
// and stock + k is below 5. With 3 workers and a stock of 3, slots 0 and 1 run, but slot 2 would
// make a sixth animal. Births under way thus already claim their room.
TEST_P(BirthSlots, StartByWorkersAndRoomInTheStock) {
  const SlotCase& c = GetParam();
  StationFarm farm;
  AnimalStation& st = farm.open(0, c.workers);
  farm.stock(st, c.stock);
  farm.frame();
  EXPECT_EQ(running(farm.births(0)), c.expected);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(farm.births(0).eggSlots[k]->activeSelf(), c.expected[k]) << "egg " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BirthSlots,
    ::testing::Values(SlotCase{1, 0, {true, false, false}}, SlotCase{1, 4, {true, false, false}},
                      SlotCase{1, 5, {false, false, false}}, SlotCase{3, 0, {true, true, true}},
                      SlotCase{3, 2, {true, true, true}}, SlotCase{3, 3, {true, true, false}},
                      SlotCase{3, 4, {true, false, false}}, SlotCase{3, 5, {false, false, false}}),
    [](const auto& info) {
      // Yields names such as w3stock2; workers and stock together must stay unique, since gtest
      // rejects duplicate names.
      return "w" + std::to_string(info.param.workers) + "stock" + std::to_string(info.param.stock);
    });

TEST(BirthSlots, ABirthPutsAnAnimalInThePenAfterTheBirthTime) {
  StationFarm farm;
  AnimalStation& st = farm.open(0, 3);
  AnimalBirths& b = farm.births(0);
  const std::size_t poolBefore = st.animalPool->childCount();
  farm.run(4.9);  // 10 / (1 + 1) = 5 s per birth
  EXPECT_EQ(st.youngAnimalCount, 0);
  EXPECT_GT(b.bars[0]->value(), 4.5f);
  EXPECT_FLOAT_EQ(b.bars[0]->maxValue, 5);
  farm.run(0.2);
  EXPECT_EQ(st.youngAnimalCount, 3);
  EXPECT_EQ(st.saleContainer->childCount(), 3u);
  // The newborns are taken out of the pool, so it shrinks by as many as the pen gains.
  EXPECT_EQ(st.animalPool->childCount(), poolBefore - 3);
  // The mother plays animation 7 at a birth and is back at 0 within the next 0.6 s.
  EXPECT_EQ(b.motherAnimator->getInteger("animation"), 7);
  farm.run(0.6);
  EXPECT_EQ(b.motherAnimator->getInteger("animation"), 0);
  // The slots start again at once while there is room.
  EXPECT_EQ(running(b), (std::array<bool, 3>{true, true, false}));
}

TEST(BirthSlots, StarvingFreezesRunningSlotsAndABoostShortensThem) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  AnimalBirths& b = farm.births(0);
  // Two seconds put the slot timer past the boosted birth time used below, 10 / 11 = 0.91 s, yet
  // short of the normal 5 s.
  farm.run(2);
  const float before = b.slot1Timer;
  st.foodStock = 0;
  farm.run(3);
  EXPECT_TRUE(st.isStarving);
  // Starving holds the timer where it was but does not cancel the birth, which goes on from there
  // after a meal.
  EXPECT_FLOAT_EQ(b.slot1Timer, before);
  EXPECT_TRUE(b.slot1Running);
  st.giveFood(10);
  // With no interval between meals, a single frame is enough for the new food to end the starving.
  st.mealInterval = 0;
  farm.frame();
  EXPECT_FALSE(st.isStarving);
  // A speed boost now: 10 / (1 + 10) s, already passed, so the birth ends at once.
  farm.state().speedBoost = 10;
  farm.frame();
  EXPECT_EQ(st.youngAnimalCount, 1);
}

TEST(BirthSlots, AChangedKindReplacesTheMotherAndTheNextBirths) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  farm.frame();
  st.changeAnimalKind("rabbit");
  // The old mother is removed at the end of the frame, so the count of one below holds only after
  // this step.
  farm.frame();
  EXPECT_EQ(farm->save().loadText("kayitliHayvan2"), "rabbit");
  EXPECT_EQ(st.animalPool, farm->find("rabbitPool"));
  EXPECT_EQ(st.displayName, "Rabbit");
  ASSERT_EQ(st.motherDisplayArea->childCount(), 1u);
  EXPECT_EQ(st.motherDisplayArea->child(0)->name(), "rabbit");
  ASSERT_NE(farm.births(0).motherAnimator, nullptr);
  // The births must take up the animator of the new mother, two levels below her root; the old one
  // goes away with the old mother.
  EXPECT_EQ(&farm.births(0).motherAnimator->gameObject(), st.motherDisplayArea->child(0)->child(0)->child(0));
  // The chicken already for sale stays; the next birth is a rabbit.
  ASSERT_EQ(st.saleContainer->childCount(), 1u);
  EXPECT_EQ(st.saleContainer->child(0)->name(), "chicken");
  farm.run(5.5);
  ASSERT_EQ(st.saleContainer->childCount(), 2u);
  EXPECT_EQ(st.saleContainer->child(1)->name(), "rabbit");
  // The home pool has to match the kind, as it is where the animal goes back to later.
  EXPECT_EQ(st.saleContainer->child(1)->getComponent<Animal>()->homePool, farm->find("rabbitPool"));
}

TEST(Catalogue, MarketFactorsByAge) {
  {
    StationFarm farm;
    farm.open(0);
    farm.open(1);
    farm.open(2);
    for (float f : AnimalCatalogue::data(farm.game()).marketFactors) EXPECT_EQ(f, 1.0f);
  }
  StationFarm::Options o;
  o.age = 2;
  o.ageMultiplier = 3;
  StationFarm farm(o);
  farm.open(0);
  farm.open(1);
  farm.open(2);
  // A reference to the live data, so the factors read through it change with each roll; the copies
  // taken below keep the earlier values for comparison.
  auto& d = AnimalCatalogue::data(farm.game());
  ASSERT_EQ(d.marketFactors.size(), 3u);
  auto inRange = [&] {
    for (float f : d.marketFactors) {
      EXPECT_GE(f, 0.7f);
      EXPECT_LE(f, 1.5f);
    }
  };
  inRange();
  const auto rolled = d.marketFactors;
  farm.run(590);
  EXPECT_EQ(d.marketFactors, rolled) << "no roll before 600 s";
  // 590 + 15 = 605 s since the last opening passes the 600 s mark once, which leaves the time
  // since the roll at about 5 s.
  farm.run(15);
  EXPECT_NE(d.marketFactors, rolled);
  EXPECT_LT(d.sinceMarketRoll, 15.0f);
  inRange();
  const auto again = d.marketFactors;
  farm.open(3);
  EXPECT_EQ(d.marketFactors.size(), 4u);
  // Compares the first three factors alone: a fourth kind makes the list longer anyway, and the
  // point is that the old ones were drawn again.
  EXPECT_NE(std::vector<float>(d.marketFactors.begin(), d.marketFactors.begin() + 3), again)
      << "an opening rolls the market";
}

// The first add of a kind does write the lists; it is a repeated add that must leave the save
// alone.
TEST(Catalogue, AddingAnOwnedKindSavesNothing) {
  StationFarm farm;
  Game& g = farm.game();
  AnimalCatalogue::addBigPenKind(g, "cow");
  AnimalCatalogue::addWetPenKind(g, "duck");
  // Cow is already owned but new to the wet pens, so it joins that list without appearing twice in
  // the list of owned kinds.
  AnimalCatalogue::addWetPenKind(g, "cow");
  EXPECT_EQ(g.save().loadList("tumhayvanlar"), (std::vector<std::string>{"cow", "duck"}));
  EXPECT_EQ(g.save().loadList("sulakalanhayvan"), (std::vector<std::string>{"duck", "cow"}));
  // Mark the saved lists: a second add of the same kinds must not rewrite them.
  g.save().saveList("buyukalanhayvan", {"marker"});
  g.save().saveList("tumhayvanlar", {"marker"});
  AnimalCatalogue::addBigPenKind(g, "cow");
  AnimalCatalogue::addOwnedKind(g, "duck");
  EXPECT_EQ(g.save().loadList("buyukalanhayvan"), std::vector<std::string>{"marker"});
  EXPECT_EQ(g.save().loadList("tumhayvanlar"), std::vector<std::string>{"marker"});
  // The list in memory still holds cow once, untouched by the marker written to the save.
  EXPECT_EQ(AnimalCatalogue::data(g).bigPenKinds, std::vector<std::string>{"cow"});
}

TEST(Animals, AThrownAnimalLandsOnTheDiagonalOfItsStart) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  farm.run(0.25);  // the 0.2 s pause after activation
  auto* ai = st.saleContainer->child(0)->getComponent<Animal>();
  ASSERT_TRUE(ai->fired);
  EXPECT_GE(ai->random, -7.0f);
  EXPECT_LE(ai->random, 7.0f);
  const platform::Vec3 start = st.saleContainer->position();
  EXPECT_EQ(ai->throwStart, start);
  // One draw serves both axes: with random at 3 the target lies at x + 3 and z + 3, which is the
  // diagonal.
  EXPECT_FLOAT_EQ(ai->target.x - start.x, ai->random);
  EXPECT_FLOAT_EQ(ai->target.z - start.z, ai->random);
  EXPECT_FLOAT_EQ(ai->target.y, -2.08f);
  // Navigation stays off in flight, so that it does not compete with the throw for the animal's
  // position.
  EXPECT_FALSE(ai->nav->enabled());
  EXPECT_TRUE(ai->entryAnimator->enabled());
  // The limit of 120 frames, two seconds, turns a throw that never lands into a failure instead of
  // an endless loop.
  for (int f = 0; f < 120 && ai->fired; ++f) farm.frame();
  EXPECT_FALSE(ai->fired);
  EXPECT_FALSE(ai->entryAnimator->enabled());
  const platform::Vec3 landed = ai->gameObject().position();
  EXPECT_NEAR(landed.x - start.x, ai->random, 0.2f);
  EXPECT_NEAR(landed.z - start.z, ai->random, 0.2f);
}

TEST(Animals, StrollInsideTheirArea) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 3);
  farm.run(40);
  const platform::Vec3 centre = st.gameObject().position();
  for (platform::GameObject* a : st.saleContainer->children()) {
    auto* ai = a->getComponent<Animal>();
    ASSERT_TRUE(ai->nav->hasDestination());
    const platform::Vec3 d = ai->nav->destination();
    EXPECT_LE(std::fabs(d.x - centre.x), st.strollArea.x + 1e-3f);
    // The stroll area is two-dimensional: its y is the reach along the world's z. Both values are
    // measured from the station's centre to one side, so the full width is twice as much.
    EXPECT_LE(std::fabs(d.z - centre.z), st.strollArea.y + 1e-3f);
    EXPECT_EQ(ai->strollExtent, st.strollArea);
  }
}

TEST(Animals, AnIdleSpellStopsTheAnimalForTenSeconds) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  auto* ai = st.saleContainer->child(0)->getComponent<Animal>();
  // An animal still waiting or in flight would not take up the idle spell, so the test first lets
  // it land.
  for (int f = 0; f < 200 && (!ai->isReady || ai->fired); ++f) farm.frame();
  ASSERT_FALSE(ai->fired);
  ai->idleRoll = 8.5f;  // the draw that starts an idle spell
  ai->idleVariant = 2;
  ai->sinceLastDestination = 0;  // and no new stroll point drawn over it
  farm.frame();
  EXPECT_TRUE(ai->isIdling);
  EXPECT_FALSE(ai->nav->mayMove());
  EXPECT_EQ(ai->animator->getInteger("animation"), 4);
  const platform::Vec3 at = ai->gameObject().position();
  // Starts at 1 because the frame that began the spell, run above, belongs to it.
  int frames = 1;
  while (ai->isIdling && frames < 700) {
    // Frame 570 is 9.5 s into the spell, late enough to show any drift but still before it ends at
    // about frame 600.
    if (frames == 570) {
      EXPECT_EQ(ai->gameObject().position(), at) << "it stands still while idle";
    }
    farm.frame();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 10.0, 2.5 / 60.0);
  EXPECT_TRUE(ai->nav->mayMove());
  EXPECT_FLOAT_EQ(ai->idleSeconds, 0);
}

struct FollowCase {
  float ownerSpeed, expected;
};

class FollowSpeed : public ::testing::TestWithParam<FollowCase> {};

// Owners at 4 and 5 give an animal speed of 5, while an owner at 6 gives 8. The animal takes its
// speed on the first frame after the sale and keeps it when the owner speeds up later.
TEST_P(FollowSpeed, SetOnceFromTheOwner) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  farm.run(1.5);
  Visitor& buyer = farm.visitor(st.zone()->gameObject().position());
  buyer.nav->setSpeed(GetParam().ownerSpeed);
  ASSERT_TRUE(st.sellToVisitor(buyer.animalFollowPoint, &buyer));
  Animal* ai = buyer.boughtAnimal.get();
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(st.youngAnimalCount, 0);
  EXPECT_EQ(ai->gameObject().parent(), nullptr);
  EXPECT_TRUE(ai->isSold);
  EXPECT_EQ(ai->ownerVisitor, &buyer);
  EXPECT_FLOAT_EQ(ai->destinationInterval, 0.6f);
  farm.frame();
  EXPECT_FLOAT_EQ(ai->nav->speed(), GetParam().expected);
  buyer.nav->setSpeed(20);
  farm.frame();
  EXPECT_FLOAT_EQ(ai->nav->speed(), GetParam().expected) << "set a single time";
  // One second is longer than the 0.6 s destination interval, so the animal has aimed at the
  // follow point at least once.
  farm.run(1);
  EXPECT_EQ(ai->nav->destination(), buyer.animalFollowPoint->position());
}

// The test name drops the fraction of the owner's speed, so 4 and 4.5 together would clash.
INSTANTIATE_TEST_SUITE_P(Speeds, FollowSpeed,
                         ::testing::Values(FollowCase{4, 5}, FollowCase{5, 5}, FollowCase{6, 8}),
                         [](const auto& info) { return "owner" + std::to_string(static_cast<int>(info.param.ownerSpeed)); });

TEST(Animals, StayInThePenAndFollowTheBuyerOnTheWalkMesh) {
  StationFarm::Options o;
  o.mesh = true;
  StationFarm farm(o);
  AnimalStation& st = farm.open(0);
  farm.stock(st, 2);
  const auto& pen = farm.layout()["stations"][0]["pen"];
  // The pen is stored as smallest x, smallest z, largest x, largest z.
  auto inPen = [&](platform::Vec3 p) {
    return p.x >= pen[0].get<float>() && p.x <= pen[2].get<float>() && p.z >= pen[1].get<float>() &&
           p.z <= pen[3].get<float>();
  };
  farm.run(30);
  for (platform::GameObject* a : st.saleContainer->children()) EXPECT_TRUE(inPen(a->position()));

  // A buyer at the zone walks off along the avenue; its animal keeps up.
  const platform::Vec3 zonePos = st.zone()->gameObject().position();
  Visitor& buyer = farm.visitor(zonePos);
  buyer.nav->setSpeed(4);
  ASSERT_TRUE(st.sellToVisitor(buyer.animalFollowPoint, &buyer));
  Animal* ai = buyer.boughtAnimal.get();
  const platform::Vec3 goal = zonePos + platform::Vec3{0, 0, 20};
  buyer.nav->setDestination(goal);
  // 20 units at speed 4 take 5 s, which leaves 3 s for the start and for the animal to catch up.
  farm.run(8);
  ASSERT_TRUE(ai->nav->onMesh());
  EXPECT_LT(platform::Vec3::distance(buyer.gameObject().position(), goal), 2.0f);
  EXPECT_LT(platform::Vec3::distance(ai->gameObject().position(), buyer.gameObject().position()), 3.0f);
  EXPECT_FALSE(inPen(ai->gameObject().position()));
}

TEST(Animals, SoldRightAfterItsBirthItStillFollowsItsBuyer) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  // The test runs no frame between stocking and sale, so the animal is sold before its 0.2 s pause
  // and throw. A throw that came afterwards must not leave it in flight or with navigation off.
  Visitor& buyer = farm.visitor(st.zone()->gameObject().position());
  ASSERT_TRUE(st.sellToVisitor(buyer.animalFollowPoint, &buyer));
  Animal* ai = buyer.boughtAnimal.get();
  farm.run(1);
  EXPECT_TRUE(ai->isSold);
  EXPECT_EQ(ai->ownerVisitor, &buyer);
  EXPECT_EQ(ai->buyerFollowPoint, buyer.animalFollowPoint);
  EXPECT_FALSE(ai->fired);
  EXPECT_TRUE(ai->nav->enabled());
  EXPECT_EQ(ai->nav->destination(), buyer.animalFollowPoint->position());
}

TEST(Animals, TheCleaningWalkVisitsFourSpotsThenHandsTheOwnerBack) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  platform::GameObject* area = farm->createObject("TemizlikBolumu");
  // The spots lie 10 apart, so the destination alone tells which one the animal is heading for.
  for (int k = 0; k < 4; ++k) farm->createObject("Nokta", area)->setPosition({10.0f * static_cast<float>(k), 0, 40});
  farm.stock(st, 1);
  farm.run(0.5);
  Visitor& owner = farm.visitor(st.zone()->gameObject().position());
  ASSERT_TRUE(st.sellToVisitor(owner.animalFollowPoint, &owner));
  Animal* ai = owner.boughtAnimal.get();
  // startCleaning() returns a task that runs over many frames; it has to be handed to startTask()
  // to go on.
  ai->startTask(ai->startCleaning());
  EXPECT_TRUE(ai->isCleaning);
  // Spot k is reached after 0.2, 2.2, 6.7 and 9.7 s; the walk ends at 12.7 s.
  const double at[4] = {0.3, 2.3, 6.8, 9.8};
  double now = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    // The times in the table count from the start of the walk, so each run covers just the
    // difference, such as 2.3 - 0.3 = 2 s.
    farm.run(at[k] - now);
    now = at[k];
    EXPECT_EQ(ai->nav->destination(), area->child(k)->position()) << "spot " << k;
  }
  EXPECT_TRUE(ai->isCleaning);
  // Reputation serves as the sign that the owner has moved on. The hand-back falls at about 12.7 +
  // 0.5 = 13.2 s, between the checks at 12.9 and 13.4 s.
  const double reputation = farm.state().reputation();
  farm.run(12.9 - now);
  EXPECT_FALSE(ai->isCleaning);
  EXPECT_EQ(farm.state().reputation(), reputation) << "the owner is handed back half a second later";
  farm.run(0.5);
  EXPECT_GT(farm.state().reputation(), reputation) << "the owner chose where to go next";
}

TEST(Animals, VetCarAndPool) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  farm.run(1.5);
  Visitor& buyer = farm.visitor(st.zone()->gameObject().position());
  ASSERT_TRUE(st.sellToVisitor(buyer.animalFollowPoint, &buyer));
  Animal* ai = buyer.boughtAnimal.get();
  ai->startVetVisit();
  EXPECT_TRUE(ai->atVet);
  EXPECT_FALSE(ai->nav->mayMove());
  EXPECT_EQ(ai->animator->getInteger("animation"), 5);
  ai->putInCar();
  EXPECT_EQ(ai->animator->getInteger("animation"), 0);
  ai->returnToPool();
  // Being pooled must undo what the sale did: the animal is inactive, back under its station's
  // pool and at the pool's origin.
  EXPECT_FALSE(ai->gameObject().activeSelf());
  EXPECT_EQ(ai->gameObject().parent(), st.animalPool);
  EXPECT_EQ(ai->gameObject().localPosition(), platform::Vec3{});
  // Back in the pool it is born again like any other.
  farm.run(6);
  // The sale left the pen empty. By now 1.5 + 6 = 7.5 s have passed, so the slot has delivered
  // once, at about 5 s, and its next birth is not due before 10 s.
  EXPECT_EQ(st.youngAnimalCount, 1);
}

}  // namespace
}  // namespace bc
