/*
 * Drives the vending machine, market, farm area, barn and camera of a simulated farm by tapping
 * objects and advancing time, then checks flags, visibility, money and saved text. Each test
 * builds its own farm, seeding state through the build options or by direct writes. Panel and barn
 * taps take effect a moment later, so those tests run 0.1 seconds before looking, while a vending
 * payout is checked straight after its tap. The panelOpen flag is shared state: with it set, a tap
 * on the machine, the farm area or the barn has no effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameEvents.h"
#include "facilities/FarmerAreaClick.h"
#include "facilities/OpenMarket.h"
#include "facilities/VendingMachine.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/ui/Canvas.h"
#include "tests/farm/FarmTestFarm.h"
#include "ui/CameraHandler.h"

namespace bc::testing {
namespace {

// The values go in before the build because the machine has its first moneyPerCycle ready as soon
// as the farm exists: the payout test reads 66 before running any time.
FarmTestFarm::Options ageWithVisitors(std::int32_t age) {
  return {.age = age, .beforeBuild = [](Game& g) {
            g.state().earningsTally = 400;
            g.state().activeVisitorCount = 6;
          }};
}

// Needs the object and its component to exist, as neither pointer is checked before it is
// dereferenced.
VendingMachine& vending(FarmTestFarm& f) {
  return *f->findPath("Bolum1/OtomatMachine")->getComponent<VendingMachine>();
}

TEST(FarmVending, BeforeTheThirdAgeItNeverFills) {
  for (std::int32_t age : {1, 2}) {
    FarmTestFarm f(ageWithVisitors(age));
    // A cycle takes about 30 seconds, so 100 seconds would finish three of them if the age did not
    // hold the machine back.
    f.run(100);
    VendingMachine& m = vending(f);
    EXPECT_FALSE(m.isReady) << age;
    EXPECT_EQ(m.moneyWaiting, 0) << age;
    EXPECT_FALSE(m.collider->enabled()) << age;
    f->tapObject(&m.gameObject());
    EXPECT_EQ(f.state().money(), 0) << age;
  }
}

TEST(FarmVending, FillsEachCycleAndPaysOutOnTap) {
  FarmTestFarm f(ageWithVisitors(3));
  VendingMachine& m = vending(f);
  // The tally gives 400 / 40 * 5 = 50, the six visitors add 6 and a flat 10 makes 66.
  EXPECT_DOUBLE_EQ(m.moneyPerCycle, 400.0 / 40 * 5 + 6 + 10);  // 66
  // The checks at 29 and 31 seconds bracket the end of the first cycle without depending on the
  // exact frame.
  f.run(29);
  EXPECT_FALSE(m.isReady);
  f.run(2);
  EXPECT_TRUE(m.isReady);
  EXPECT_TRUE(m.collider->enabled());
  EXPECT_TRUE(m.cashMarker->activeSelf());
  // It keeps filling while it waits; the earn boost doubles a cycle.
  f.state().earningsBoost = 2;
  // This reaches 61.5 seconds, just past the second cycle. The 66 already waiting is not rescaled
  // by the boost; only the new cycle counts double, 2 * 66 = 132.
  f.run(30.5);
  EXPECT_DOUBLE_EQ(m.moneyWaiting, 66 + 132);

  // An open panel must block the payout without losing it: the machine stays ready, and the same
  // 198 is collected once the flag is cleared.
  f.state().panelOpen = true;
  f->tapObject(&m.gameObject());
  EXPECT_TRUE(m.isReady);
  f.state().panelOpen = false;
  std::vector<double> collected;
  // The handler writes to collected by reference, so the vector is declared first and outlives the
  // subscription handle.
  auto heard = f->events().subscribe<VendingCollected>([&](const VendingCollected& e) { collected.push_back(e.amount); });
  f->tapObject(&m.gameObject());
  EXPECT_DOUBLE_EQ(f.state().money(), 198);
  EXPECT_DOUBLE_EQ(f.state().totalMoneyEarned, 198);
  EXPECT_EQ(f.save().loadText("Para"), "198");
  EXPECT_EQ(f.save().loadText("SimdiyeKadarKazanilanPara"), "198");
  EXPECT_FALSE(m.isReady);
  EXPECT_FALSE(m.collider->enabled());
  EXPECT_FALSE(m.cashMarker->activeSelf());
  EXPECT_EQ(m.moneyWaiting, 0);
  // After the payout the tally is weighted differently, 400 / 10 * 2 = 80 instead of 50, with the
  // same 6 and 10 on top.
  EXPECT_DOUBLE_EQ(m.moneyPerCycle, 400.0 / 10 * 2 + 6 + 10);  // 96
  EXPECT_EQ(collected, std::vector<double>{198}) << "the main screen hears the payout once";
  EXPECT_EQ(m.animator->state(), "Base Layer.YuceAgac");
  EXPECT_TRUE(m.cashEffect->isPlaying());
}

TEST(FarmVending, ReachingTheThirdAgeCompletesTheOverdueCycleAtOnce) {
  FarmTestFarm f(ageWithVisitors(2));
  // Time for three cycles passes while the machine is locked, yet one frame after the age changes
  // just 66 is waiting. The overdue time pays a single cycle, not three.
  f.run(100);
  f.state().currentAge = 3;
  f.frame();
  EXPECT_TRUE(vending(f).isReady);
  EXPECT_DOUBLE_EQ(vending(f).moneyWaiting, 66);
}

TEST(FarmMarket, OpensItsPanelFromTheSecondAgeAndBringsTheHintBack) {
  for (std::int32_t age : {1, 2}) {
    SCOPED_TRACE(age);
    FarmTestFarm f({.age = age, .beforeBuild = {}});
    platform::GameObject* marketObj = f->findPath("Bolum1/OpenMarket");
    auto& market = *marketObj->getComponent<OpenMarket>();
    // A stand-in for the market's panel, drawn as a canvas of its own.
    platform::GameObject* panel = f->createObject("MarketAlani");
    panel->addComponent<platform::Canvas>();
    panel->setActive(false);
    // The panel is hidden and handed over before the tap, because the tap shows the object that
    // marketPanel points to.
    market.marketPanel = panel;
    f->tapObject(marketObj);
    f.run(0.1);
    EXPECT_EQ(panel->activeSelf(), age > 1);
    EXPECT_EQ(f.state().panelOpen, age > 1);
    EXPECT_EQ(market.hintMarker->activeSelf(), age == 1);
    if (age == 1) continue;
    // The hint is still hidden after 600 seconds and back by about 611, so its return is pinned to
    // that window.
    f.run(600);
    EXPECT_FALSE(market.hintMarker->activeSelf());
    f.run(11);
    EXPECT_TRUE(market.hintMarker->activeSelf());
  }
}

TEST(FarmArea, ATapOpensTheFarmPanelUnlessAPanelIsOpen) {
  for (bool pageOpen : {false, true}) {
    SCOPED_TRACE(pageOpen);
    FarmTestFarm f;
    f.state().panelOpen = pageOpen;
    f->tapObject(f->findPath("Bolum1/FarmerArea"));
    EXPECT_FALSE(f.panelObject().activeSelf()) << "the tap waits a moment";
    f.run(0.1);
    EXPECT_EQ(f.panelObject().activeSelf(), !pageOpen);
    // True in both cases for different reasons: the tap set it, or it was set beforehand and the
    // ignored tap left it alone.
    EXPECT_TRUE(f.state().panelOpen);
  }
}

TEST(FarmBarn, AStarvingPenShowsTheTapHintOnlyWithBalesInStock) {
  for (std::int32_t stock : {0, 1, 25}) {
    SCOPED_TRACE(stock);
    FarmTestFarm f;
    f.shared().balesInStock = stock;
    Barn::promptBarnTap(f.game());
    // Both pointers are dereferenced below, so a null has to stop the test here; a failed ASSERT
    // leaves the function and skips the remaining stocks.
    ASSERT_NE(f.shared().tapHint, nullptr);
    ASSERT_NE(f.shared().barnIcon, nullptr);
    EXPECT_EQ(f.shared().tapHint->activeSelf(), stock > 0);
    EXPECT_EQ(f.shared().barnIcon->activeSelf(), stock > 0);
  }
}

TEST(FarmBarn, ATapWithNothingToSendOrWithAPanelOpenDoesNothing) {
  struct Case {
    std::int32_t stock;
    bool pageOpen;
    bool plays;
  } cases[] = {{0, false, false}, {25, true, false}, {25, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    FarmTestFarm f;
    f.shared().balesInStock = c.stock;
    f.state().panelOpen = c.pageOpen;
    Barn::promptBarnTap(f.game());
    f->tapObject(&f.barn().gameObject());
    f.run(0.1);
    EXPECT_EQ(f.barn().barnAnimator->playCount() > 0, c.plays);
    // The hint survives in the middle case alone. With no stock the prompt never shows it, and
    // with 25 bales and no panel the accepted tap hides it again.
    EXPECT_EQ(f.shared().tapHint->activeSelf(), !c.plays && c.stock > 0);
    // No station needs food, so no carrier leaves.
    EXPECT_FALSE(f.carrier(0).onTrip);
    EXPECT_EQ(f.shared().balesInStock, c.stock);
  }
}

TEST(FarmBarn, TheBarnIconShowsOnlyWhileTheBarnIsOffScreenAndWaitsForATap) {
  FarmTestFarm f;
  platform::GameObject* cam = &f->mainCamera()->gameObject();
  const platform::Vec3 barn = f.barn().gameObject().position();
  auto lookAt = [&](platform::Vec3 target) {
    // The camera must move before it turns, since the rotation is worked out from its new
    // position. It always stands at the same spot above and behind the barn, so only the direction
    // decides whether the barn is in view.
    cam->setPosition(barn + platform::Vec3{0, 40, -40});
    cam->setRotation(platform::Quat::lookRotation(target - cam->position()));
    f.frame();
  };
  // The player is looking elsewhere when a pen starves.
  lookAt(barn + platform::Vec3{0, 0, -400});
  Barn::promptBarnTap(f.game());
  lookAt(barn);
  EXPECT_FALSE(f.shared().barnIcon->activeSelf());
  lookAt(barn + platform::Vec3{0, 0, -400});
  EXPECT_TRUE(f.shared().barnIcon->activeSelf());
  lookAt(barn);
  EXPECT_FALSE(f.shared().barnIcon->activeSelf());
  // Hiding the hint ends the wait for a tap, so the icon must now stay off even though the barn
  // leaves the view again.
  f.shared().tapHint->setActive(false);
  lookAt(barn + platform::Vec3{0, 0, -400});
  EXPECT_FALSE(f.shared().barnIcon->activeSelf());
}

// Attaches the handler to a farm that is already built. From then on taps depend on the camera's
// readiness, whereas the farm area test above taps a new farm at once without it.
CameraHandler& addCamera(FarmTestFarm& f) {
  return *f->mainCamera()->gameObject().addComponent<CameraHandler>();
}

TEST(FarmCamera, TheFieldsTakeATapOnlyOnceTheCameraHasSettled) {
  for (double settle : {0.0, 1.0}) {
    SCOPED_TRACE(settle);
    FarmTestFarm f;
    CameraHandler& cam = addCamera(f);
    f.run(settle);
    f->tapObject(f->findPath("Bolum1/FarmerArea"));
    f.run(0.1);
    EXPECT_EQ(f.panelObject().activeSelf(), settle > 0);
    if (settle > 0) {
      EXPECT_LT(cam.tapReadyTimer, 0.5f) << "the tap starts readiness over";
    }
  }
}

TEST(FarmCamera, ABarnTapDuringAZoneFocusSendsNothing) {
  FarmTestFarm f;
  CameraHandler& cam = addCamera(f);
  f.run(1);
  // A zone focus still lets the tap reach the camera, which blocks further taps at once, but the
  // barn animation must not start after the usual delay.
  cam.zoneFocused = true;
  f->tapObject(&f.barn().gameObject());
  EXPECT_TRUE(cam.tapsBlocked) << "the camera holds still while the tap is looked at";
  f.run(0.1);
  EXPECT_EQ(f.barn().barnAnimator->playCount(), 0);
  cam.zoneFocused = false;
  // The earlier tap started readiness over, so the camera needs time to settle before the second
  // tap can count. The play count of 1 also shows that the first tap was dropped, not postponed.
  f.run(1);
  f->tapObject(&f.barn().gameObject());
  f.run(0.1);
  EXPECT_EQ(f.barn().barnAnimator->playCount(), 1);
}

TEST(FarmCamera, TheBarnIconFliesTheCameraOverTheBarn) {
  FarmTestFarm f;
  CameraHandler& cam = addCamera(f);
  f.run(1);
  // The flight takes x and z from the barn's camera point but keeps the height of savedPosition,
  // so the camera does not drop to the point's own height.
  f->operations().invoke(f.barn().gameObject(), "AlisverisSepeti::BurayiGoster", {});
  const platform::Vec3 point = f.barn().panelCameraPoint->position();
  EXPECT_FLOAT_EQ(cam.targetPosition.x, point.x);
  EXPECT_FLOAT_EQ(cam.targetPosition.z, point.z);
  EXPECT_FLOAT_EQ(cam.targetPosition.y, cam.savedPosition.y);
  EXPECT_TRUE(cam.flyingTo);
  EXPECT_TRUE(f.state().panelOpen) << "taps wait out the start of the flight";
  // panelOpen serves here as a short tap lock, so it must clear by itself although no panel was
  // opened.
  f.run(0.25);
  EXPECT_FALSE(f.state().panelOpen);
}

}  // namespace
}  // namespace bc::testing
