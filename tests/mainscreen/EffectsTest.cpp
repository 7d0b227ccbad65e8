// The flying effects and the small timing behaviours.
#include <gtest/gtest.h>

#include "MainScreenRig.h"
#include "platform/Animator.h"
#include "ui/CanvasEffects.h"
#include "ui/HideTimer.h"
#include "ui/SiblingShowTimer.h"
#include "ui/SliderEffect.h"

namespace bc {
namespace {

using platform::Vec2;
using testing::MainScreenRig;

// The launch is followed by no frame before the checks, so the arrival mark must be switched on
// inside the launch call itself, while the effect object stays inactive.
TEST(FlyingEffects, WithReducedMotionNothingFliesAndTheBalanceShowsTheArrivalAtOnce) {
  MainScreenRig rig;
  rig.game->screen().reduceMotion = true;
  rig.frames(1);
  CanvasEffects::launchCashEffect(*rig.game);
  EXPECT_FALSE(rig.at("MainCanvas/CanvasEffects/CashEffect")->activeSelf());
  EXPECT_TRUE(rig.at("MainCanvas/TopBar/Money/CashArrival")->activeSelf());
}

TEST(FlyingEffects, StartAtTheTapFlyToTheBalanceAndLandThere) {
  // The launch pointer lets one loop check both currencies. Each case builds its own rig, so the
  // tap and the arrival mark of one cannot pass for the other's.
  struct Case {
    const char* name;
    void (*launch)(Game&);
    const char* effect;
    const char* target;
    const char* arrival;
  };
  const Case cases[] = {
      {"cash", CanvasEffects::launchCashEffect, "MainCanvas/CanvasEffects/CashEffect", "MainCanvas/TopBar/Money/Icon",
       "MainCanvas/TopBar/Money/CashArrival"},
      {"crystal", CanvasEffects::launchCrystalEffect, "MainCanvas/CanvasEffects/CrystalEffect",
       "MainCanvas/TopBar/Crystal/Icon", "MainCanvas/TopBar/Crystal/CrystalArrival"},
  };
  for (const Case& c : cases) {
    MainScreenRig rig;
    // The last tap was at the middle of the lower half of the screen.
    rig.game->input().queue(platform::InputAction::at(platform::InputAction::Kind::Tap, {540, 1500}));
    // The queued tap has to be stepped through before the launch, which takes the last tap as its
    // starting point.
    rig.frames(1);
    c.launch(*rig.game);
    platform::GameObject* fx = rig.at(c.effect);
    ASSERT_TRUE(fx->activeSelf()) << c.name;
    const Vec2 start = CanvasEffects::positionOf(*fx);
    EXPECT_NEAR(start.x, 540, 0.01f) << c.name;
    // Input y counts down from the top and canvas y up from the bottom, so the tap at 1500 becomes
    // 420.
    EXPECT_NEAR(start.y, 1920 - 1500, 0.01f) << c.name << ": canvas y grows upward";
    EXPECT_TRUE(fx->getComponent<platform::ParticleSystem>()->isPlaying()) << c.name;

    const Vec2 target = CanvasEffects::positionOf(*rig.at(c.target));
    const float before = (target - start).length();
    rig.frames(1);
    const float after = (target - CanvasEffects::positionOf(*fx)).length();
    // One frame covers 2/60 of the way left and leaves 29/30 of it: 600 units would become 580.
    EXPECT_NEAR(after, before * (1 - 2 * MainScreenRig::kDt), 0.05f) << c.name << ": 2 x frame time of the way";

    int frames = 0;
    // The particles stop on landing, which ends the loop. The cap of 600 frames, ten seconds,
    // keeps an effect that never lands from hanging the test; the limit that counts is the 150
    // frames, 2.5 s, checked below.
    while (fx->getComponent<platform::ParticleSystem>()->isPlaying() && frames < 600) {
      rig.frames(1);
      ++frames;
    }
    // Closing a share of the rest nears the target without touching it, so landing is measured by
    // a radius.
    EXPECT_LT((target - CanvasEffects::positionOf(*fx)).length(), CanvasEffects::kArrivalRadius) << c.name;
    EXPECT_TRUE(rig.at(c.arrival)->activeSelf()) << c.name << ": the balance shows the arrival";
    EXPECT_LT(frames, 150) << c.name;
    rig.run(2.5);
    EXPECT_FALSE(fx->activeSelf()) << c.name << ": the effect hides itself";
  }
}

TEST(SmallBehaviours, HideTimerHidesOrDestroys) {
  MainScreenRig rig;
  platform::GameObject* hide = rig.game->createObject("Hide");
  auto* h = hide->addComponent<HideTimer>();
  h->delaySeconds = 0.5f;
  platform::GameObject* gone = rig.game->createObject("Gone");
  auto* g = gone->addComponent<HideTimer>();
  g->delaySeconds = 0.5f;
  g->destroy = true;
  g->hidesObject = false;
  // 0.45 s is 27 frames and the next 0.1 s adds 6. The 0.5 s delay ends at frame 30, between the
  // two checks.
  rig.run(0.45);
  EXPECT_TRUE(hide->activeSelf());
  rig.run(0.1);
  EXPECT_FALSE(hide->activeSelf());
  // Looked up by name, because the destroyed object's pointers must not be read any more.
  EXPECT_EQ(rig.game->findPath("Gone"), nullptr);
  // Shown again, it counts from zero: hidden time does not count.
  rig.run(2);
  hide->setActive(true);
  rig.run(0.4);
  EXPECT_TRUE(hide->activeSelf());
}

TEST(SmallBehaviours, SiblingShowTimerShowsTheSecondSibling) {
  MainScreenRig rig;
  platform::GameObject* parent = rig.game->createObject("Parent");
  platform::GameObject* timer = rig.game->createObject("Timer", parent);
  // Created after the timer under the same parent, which makes it the second sibling.
  platform::GameObject* shown = rig.game->createObject("Shown", parent);
  shown->setActive(false);
  timer->addComponent<SiblingShowTimer>()->delaySeconds = 0.3f;
  // 15 frames, then 21 after the next run; the 0.3 s delay ends at frame 18.
  rig.run(0.25);
  EXPECT_FALSE(shown->activeSelf());
  rig.run(0.1);
  EXPECT_TRUE(shown->activeSelf());
}

TEST(SmallBehaviours, SliderEffectFlashesForATenthAfterAChange) {
  MainScreenRig rig;
  platform::GameObject* s = rig.game->createObject("Slider");
  auto* slider = s->addComponent<platform::Slider>();
  platform::GameObject* glow = rig.game->createObject("Glow");
  glow->setActive(false);
  auto* fx = s->addComponent<SliderEffect>();
  fx->effect = glow;
  rig.frames(3);
  EXPECT_FALSE(glow->activeSelf()) << "no change, no effect";
  slider->setValue(0.4f);
  // The effect compares the slider with its recorded value while stepping, so the glow needs a
  // frame to appear.
  rig.frames(1);
  EXPECT_TRUE(glow->activeSelf());
  rig.run(0.1);
  EXPECT_FALSE(glow->activeSelf());
  // The new value is now the recorded one, so the same change does not flash again in the frames
  // that follow.
  EXPECT_FLOAT_EQ(fx->recordedValue, 0.4f);
  rig.frames(3);
  EXPECT_FALSE(glow->activeSelf());
}

}  // namespace
}  // namespace bc
