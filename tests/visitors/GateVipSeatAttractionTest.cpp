// The entrance gate, the VIP visitor's timing and the display-car seats.
#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "tests/visitors/AttractionFarm.h"
#include "visitors/DisplayCarSeat.h"
#include "visitors/EntranceGate.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "visitors/VipVisitor.h"

namespace bc::testing {
namespace {

using platform::Vec3;

// Times are absolute seconds from the start of the farm. They must ascend, and `at` must not lie
// before the last change, because the loop runs the farm by the differences.
struct GateCase {
  const char* name;
  std::vector<double> changes;  // seconds at which the visitors-on-farm count changes
  double at;                    // when the gate is looked at
  bool open;
};

// Rows come in pairs on both sides of the five seconds: 4.8 s after the single change the gate is
// still open, 5.2 s after it is shut. With changes up to 13 s, 17.5 is 4.5 s after the last one
// and 18.3 is 5.3 s after, so each change has to restart the wait.
TEST(EntranceGate, OpensOnEveryArrivalOrDepartureAndClosesAboutFiveSecondsAfterTheLast) {
  const GateCase cases[] = {
      {"shut on a quiet farm", {}, 8, false},
      {"open just after a visitor came", {1}, 1.5, true},
      {"still open 4.8 s later", {1}, 5.8, true},
      {"shut 5.2 s later", {1}, 6.2, false},
      {"kept open by a visitor every 4 s", {1, 5, 9, 13}, 17.5, true},
      {"shut 5 s after the last of them", {1, 5, 9, 13}, 18.3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttractionFarm f;
    auto* gate = f.at("Farm/Kapi")->getComponent<EntranceGate>();
    double now = 0;
    for (double t : c.changes) {
      // `run` takes a duration: {1, 5, 9, 13} gives runs of 1, 4, 4 and 4 s, and looking at 17.5
      // adds a last 4.5 s.
      f.run(t - now);
      now = t;
      f.state().activeVisitorCount += 1;  // a visitor counted in at the start point (or out at the exit)
    }
    f.run(c.at - now);
    EXPECT_EQ(gate->isOpen, c.open);
    EXPECT_EQ(f.at("Farm/Kapi")->getComponent<platform::Animator>()->getBool("acil"), c.open);
    EXPECT_EQ(f.at("Farm/Kapi/Kanat")->activeSelf(), !c.open) << "the wing is drawn only while shut";
  }
}

TEST(VipVisitor, WithoutItsRewardPanelTheVipNeverShows) {
  AttractionFarm f;
  auto* vip = f.at("Farm/VipMusteri")->getComponent<VipVisitor>();
  // 400 s is well past both the 70 s and the 130 s wait, so an absence here comes from the missing
  // panel and not from too short a run.
  f.run(400);
  EXPECT_FALSE(vip->ready);
  EXPECT_FALSE(f.at("Farm/VipMusteri/Vip")->activeSelf());
  EXPECT_FALSE(f.at("Farm/VipMusteri")->getComponent<platform::Collider>()->enabled()) << "nothing to tap";
}

TEST(VipVisitor, WithTheRewardOffersSwitchedOffTheVipStaysAway) {
  AttractionFarm f;
  auto* vip = f.at("Farm/VipMusteri")->getComponent<VipVisitor>();
  platform::GameObject* offer = f.game().createObject("RewardAdsCanvas");
  offer->setActive(false);
  vip->rewardPanel = offer;
  // Set after the farm is built, so the switch has to be read while the farm runs.
  f.game().save().saveInt(keys::adsHidden, 1);
  f.run(400);
  EXPECT_FALSE(vip->ready);
  EXPECT_FALSE(f.at("Farm/VipMusteri/Vip")->activeSelf());
  // Switched back on, it comes at its next arrival.
  f.game().save().saveInt(keys::adsHidden, 0);
  // Neither the farm nor the VIP is rebuilt: one arrival that was turned down must not keep later
  // ones away.
  f.run(100);
  EXPECT_TRUE(vip->ready);
}

TEST(VipVisitor, ComesSeventySecondsAfterTheTutorialAndAHundredThirtyAfterATap) {
  AttractionFarm f;
  f.state().guideDone = 0;
  auto* vip = f.at("Farm/VipMusteri")->getComponent<VipVisitor>();
  // The reward offer of the boosts, which the farm does not build yet.
  platform::GameObject* offer = f.game().createObject("RewardAdsCanvas");
  offer->setActive(false);
  vip->rewardPanel = offer;
  // Longer than the 70 s wait on purpose. If tutorial time counted, the VIP would be there as soon
  // as the tutorial ended and the check 69.5 s later would fail.
  f.run(200);
  EXPECT_FALSE(vip->ready) << "nobody comes during the tutorial";

  f.state().guideDone = 1;
  f.run(69.5);
  EXPECT_FALSE(vip->ready);
  f.run(1);
  ASSERT_TRUE(vip->ready);
  EXPECT_TRUE(f.at("Farm/VipMusteri/Vip")->activeSelf());

  f.lookAt("Farm/VipMusteri");
  f.run(0.6);
  ASSERT_TRUE(f.click("Farm/VipMusteri"));
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_TRUE(f.state().panelOpen) << "opened through the panel owner";
  const auto& sh = f.game().shared<VipVisitorShared>();
  // The number may be anything from 1 to 4, so only its range is checked, while the kind is fixed.
  EXPECT_GE(sh.rewardNumber, 1);
  EXPECT_LE(sh.rewardNumber, 4);
  EXPECT_EQ(sh.rewardKind, 2);
  EXPECT_FALSE(vip->ready);
  EXPECT_FALSE(f.at("Farm/VipMusteri/Vip")->activeSelf());
  // Closed through the panel owner and then hidden, so the second wait starts with the offer out
  // of the way.
  f.game().panels().close(offer);
  offer->setActive(false);

  // Counted from the tap: not there after 129.5 s, there after 130.5 s.
  f.run(129.5);
  EXPECT_FALSE(vip->ready);
  f.run(1);
  EXPECT_TRUE(vip->ready);
}

// A visitor queued at a zone, strolling at p.
Visitor* queuedVisitor(AttractionFarm& f, Vec3 p) {
  // The zone is null because the seat asks only for the queued state. No real zone can then call
  // the visitor away in the middle of a test.
  Visitor* v = f.visitorAt(p);
  f.run(0.1);
  v->joinZoneQueue(nullptr);
  v->browseAround(p);
  return v;
}

// Warping through the agent puts the visitor on the seat at once. The seat reacts only when the
// farm runs again, so callers follow this with a short run.
void walkInto(Visitor& v, const platform::GameObject& seat) {
  v.gameObject().getComponent<platform::NavAgent>()->warp(seat.position());
}

TEST(DisplayCarSeat, AQueuedVisitorSitsTwentySecondsAndTheSeatThenRests) {
  AttractionFarm f;
  platform::GameObject* seatObj = f.at("Farm/VitrinArabalari/VitrinArabasi1/Koltuk1");
  auto* seat = seatObj->getComponent<DisplayCarSeat>();
  Visitor* v = queuedVisitor(f, seatObj->position() + Vec3{3, 0, 0});
  f.run(0.5);
  walkInto(*v, *seatObj);
  f.run(0.1);
  ASSERT_TRUE(v->isSeated());
  EXPECT_EQ(v->gameObject().parent(), seat->seatPlace);
  EXPECT_FALSE(v->nav->enabled());
  EXPECT_TRUE(v->modelAnimator->getBool("oturma"));
  EXPECT_NE(seat->door->localRotation().eulerAngles().y, 0) << "the door opens";

  // The visitor has sat for at most 0.1 s here, so this checks it at about 19.6 s and the next run
  // at about 20.2 s, either side of the twenty.
  f.run(19.5);
  EXPECT_TRUE(v->isSeated());
  f.run(0.6);
  ASSERT_FALSE(v->isSeated());
  // Sitting made the visitor a child of the seat place and switched its agent off. Both must be
  // undone, or it could not walk on by itself.
  EXPECT_EQ(v->gameObject().parent(), nullptr);
  EXPECT_TRUE(v->nav->enabled());
  EXPECT_FALSE(v->modelAnimator->getBool("oturma"));
  EXPECT_FLOAT_EQ(v->gameObject().position().y, seat->groundHeight);

  // Resting: the next visitor walking in stays on its feet for 5 s.
  Visitor* next = queuedVisitor(f, seatObj->position() + Vec3{-3, 0, 0});
  f.run(0.5);
  walkInto(*next, *seatObj);
  f.run(0.1);
  EXPECT_FALSE(next->isSeated());
  // Moved off the seat first, so that the second try is a fresh entry. The first try came about
  // 0.7 s after the seat was left, the second comes about 5.3 s after, just past the 5 s rest.
  next->gameObject().getComponent<platform::NavAgent>()->warp(seatObj->position() + Vec3{-3, 0, 0});
  f.run(4.5);
  walkInto(*next, *seatObj);
  f.run(0.1);
  EXPECT_TRUE(next->isSeated()) << "the seat takes visitors again after its rest";
}

TEST(DisplayCarSeat, OnlyAQueuedBrowsingVisitorSitsAndACallToServiceGetsItUp) {
  AttractionFarm f;
  platform::GameObject* seatObj = f.at("Farm/VitrinArabalari/VitrinArabasi2/Koltuk2");
  // A free visitor (not queued at a zone) walks through the seat.
  Visitor* free = f.visitorAt(seatObj->position() + Vec3{3, 0, 0});
  f.run(0.5);
  walkInto(*free, *seatObj);
  f.run(0.2);
  EXPECT_FALSE(free->isSeated());
  // Taken off the farm so that it cannot be in the way of the queued visitor on the same seat.
  free->gameObject().setActive(false);

  Visitor* v = queuedVisitor(f, seatObj->position() + Vec3{3, 0, 0});
  f.run(0.5);
  walkInto(*v, *seatObj);
  // Far short of the twenty seconds, so getting up below can only come from the call to service.
  f.run(2);
  ASSERT_TRUE(v->isSeated());
  v->callToServiceSlot();  // the zone has a free worker for it
  f.run(0.1);
  EXPECT_FALSE(v->isSeated()) << "seating never holds up a service";
  EXPECT_TRUE(v->nav->enabled());
}

}  // namespace
}  // namespace bc::testing
