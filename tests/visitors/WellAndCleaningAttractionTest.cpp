// The wishing well and the cleaning area: what a coin and a cleaning job add
// for a given earnings tally, and the player's pick-up through the screen.
#include <gtest/gtest.h>

#include <string>

#include "core/Checkout.h"
#include "platform/Animator.h"
#include "stations/Animal.h"
#include "tests/visitors/AttractionFarm.h"
#include "visitors/CleaningArea.h"
#include "visitors/WishingWell.h"

namespace bc::testing {
namespace {

using platform::Vec3;

// An animal of the farm's first kind, as a zone would have sold it.
Animal* soldAnimal(AttractionFarm& f) {
  const std::string kind = f.farm["animalKinds"][0].get<std::string>();
  platform::GameObject* pool = f.game().find(kind + "Pool");
  platform::GameObject* o = f.game().createObject(kind, pool);
  o->setActive(false);
  o->addComponent<platform::NavAgent>();
  auto* a = o->addComponent<Animal>();
  a->kind = kind;
  a->homePool = pool;
  return a;
}

// Draws until the visitor heads for the well (the other open code is the
// finish, which a visitor with nothing to pay draws again or leaves on).
bool sendToWell(Visitor& v) {
  for (int i = 0; i < 100 && !v.goingToWell(); ++i) {
    v.resetVisit();
    v.arrange({.passedStartPoint = true});
    v.FindNewLocation();
  }
  return v.goingToWell();
}

double wellMoney(AttractionFarm& f) { return f.game().shared<WishingWellShared>().moneyWaiting; }

struct AmountCase {
  double tally;
  std::int32_t age;
  std::int32_t onFarm;  // visitors on the farm
  double coin;
  double job;           // < 0: no cleaning area in this age
};

TEST(WellAndCleaning, ACoinAndACleaningJobAddWhatTheEarningsTallySays) {
  const AmountCase cases[] = {
      {300, 1, 0, 14, -1},
      {0, 2, 3, 4, -1},
      {1700, 3, 5, 1700.0 / 30 + 4, -1},
      {1700, 4, 5, 1700.0 / 30 + 4, 35},
      {8500, 7, 12, 8500.0 / 30 + 4, 122},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tally " + std::to_string(c.tally) + ", age " + std::to_string(c.age));
    AttractionFarm f(c.age);
    f.state().earningsTally = c.tally;
    f.state().activeVisitorCount = c.onFarm;
    f.setOpen({0, 1});

    // A visitor at the well throws one coin 4.5 s after it got there.
    Visitor* v = f.visitorAt(f.at("Farm/Havuz/HavuzGelinenNokta")->position());
    f.run(0.1);
    ASSERT_TRUE(sendToWell(*v));
    f.run(4.4);
    EXPECT_TRUE(v->coinInHand->activeSelf());
    EXPECT_EQ(wellMoney(f), 0) << "not before 4.5 s";
    f.run(0.3);
    EXPECT_DOUBLE_EQ(wellMoney(f), c.coin);
    EXPECT_FALSE(v->goingToWell()) << "one coin, then a new choice";
    f.run(0.1);
    EXPECT_EQ(f.at("Farm/DilekKuyusu/ShowCash")->activeSelf(), c.coin > 10)
        << "the marker shows once there is more than 10";

    platform::GameObject* area = f.at("Farm/TemizlikBolumu");
    ASSERT_EQ(area != nullptr, c.job >= 0) << "the cleaning area comes with the fourth age";
    if (!area) continue;
    auto* cleaning = area->getComponent<CleaningArea>();
    // A visitor leading its animal to the area starts one job on arrival.
    f.state().activeVisitorCount = c.onFarm;
    Visitor* owner = f.visitorAt({0, 0, 40});
    f.run(0.1);
    owner->arrange({.boughtAnimal = soldAnimal(f)});
    owner->gameObject().getComponent<platform::NavAgent>()->warp(owner->cleaningWaitPoint);
    owner->goToCleaningArea();
    f.run(0.5);
    ASSERT_TRUE(owner->reachedCleaningArea());
    EXPECT_DOUBLE_EQ(cleaning->moneyWaiting, c.job);
    EXPECT_TRUE(cleaning->cashMarker->activeSelf());
    EXPECT_TRUE(cleaning->machineAnimator->enabled());
    f.run(7.0);
    EXPECT_FALSE(cleaning->machineAnimator->enabled()) << "the machine stops 7 s after the job started";
    EXPECT_DOUBLE_EQ(cleaning->moneyWaiting, c.job) << "the money waits for the player";
  }
}

TEST(WellAndCleaning, APickUpPaysThroughTheCheckoutAndOnlyWhenATapCounts) {
  AttractionFarm f(4);
  f.state().earningsTally = 300;  // 14 a coin
  f.lookAt("Farm/DilekKuyusu");
  const double start = f.state().money();

  // One coin at a tally of 0 is 4: not worth a tap yet.
  f.state().earningsTally = 0;
  WishingWell::coinThrown(f.game());
  ASSERT_TRUE(f.click("Farm/DilekKuyusu"));
  EXPECT_EQ(f.state().money(), start);
  EXPECT_DOUBLE_EQ(wellMoney(f), 4);

  f.state().earningsTally = 300;
  WishingWell::coinThrown(f.game());
  WishingWell::coinThrown(f.game());
  // A panel is open: the farm takes no taps.
  platform::GameObject* panel = f.game().createObject("SomePanel");
  ASSERT_TRUE(f.game().panels().open(panel));
  ASSERT_TRUE(f.click("Farm/DilekKuyusu"));
  EXPECT_EQ(f.state().money(), start);
  f.game().panels().close(panel);
  panel->setActive(false);
  f.run(0.6);

  ASSERT_TRUE(f.click("Farm/DilekKuyusu"));
  EXPECT_DOUBLE_EQ(f.state().money(), start + 32);
  EXPECT_DOUBLE_EQ(f.state().totalMoneyEarned, 32);
  EXPECT_EQ(wellMoney(f), 0);
  EXPECT_FALSE(f.at("Farm/DilekKuyusu/ShowCash")->activeSelf());
  EXPECT_DOUBLE_EQ(std::stod(f.game().save().loadText("Para")), f.state().money()) << "saved with the pick-up";
  EXPECT_EQ(f.at("Farm/DilekKuyusu/Model")->getComponent<platform::Animator>()->state(),
            "Base Layer.HavuzClickPivotAnim");

  // The cleaning area: nothing to pick up until a job has run.
  f.lookAt("Farm/TemizlikBolumu");
  auto* cleaning = f.at("Farm/TemizlikBolumu")->getComponent<CleaningArea>();
  ASSERT_TRUE(f.click("Farm/TemizlikBolumu"));
  EXPECT_DOUBLE_EQ(f.state().money(), start + 32);
  f.state().activeVisitorCount = 4;
  cleaning->startJob();  // 300 / 170 x 2 + 4 + 10
  f.run(0.6);
  ASSERT_TRUE(f.click("Farm/TemizlikBolumu"));
  EXPECT_DOUBLE_EQ(f.state().money(), start + 32 + 300.0 / 170 * 2 + 14);
  EXPECT_EQ(cleaning->moneyWaiting, 0);
  EXPECT_FALSE(cleaning->cashMarker->activeSelf());
}

TEST(WellAndCleaning, TheWellsGlowBelongsToItsFarm) {
  AttractionFarm f(1);
  auto& sh = f.game().shared<WishingWellShared>();
  platform::GameObject* glow = f.at("Farm/DilekKuyusu/Parlama");
  ASSERT_EQ(sh.glow.get(), glow);
  WishingWell::coinThrown(f.game());
  EXPECT_EQ(glow->getComponent<platform::Animator>()->state(), "Base Layer.HavuzParlamaGold");
  // The farm goes (a new age): the record keeps the money, not the glow.
  const double waiting = sh.moneyWaiting;
  f.game().destroyImmediate(f.root);
  EXPECT_EQ(sh.glow.get(), nullptr);
  EXPECT_EQ(sh.glowAnimator.get(), nullptr);
  WishingWell::coinThrown(f.game());  // nothing left to light, and no fault
  EXPECT_DOUBLE_EQ(sh.moneyWaiting, waiting + 4 + f.state().earningsTally / 30);

  // The next farm's well binds its own glow.
  platform::GameObject* next = f.game().createObject("Farm");
  FarmLayout::buildPoints(f.game(), f.farm, next);
  buildAttractions(f.game(), f.farm, next);
  f.run(0.1);
  platform::GameObject* newGlow = f.at("Farm/DilekKuyusu/Parlama");
  ASSERT_NE(newGlow, nullptr);
  EXPECT_EQ(sh.glow.get(), newGlow);
  WishingWell::coinThrown(f.game());
  EXPECT_EQ(newGlow->getComponent<platform::Animator>()->state(), "Base Layer.HavuzParlamaGold");
}

}  // namespace
}  // namespace bc::testing
