// Dragging the farm: the ground stays under the finger, a released drag
// glides on for 0.7 s with a falling speed, and nothing pans before the
// tutorial is done or when the press lands on a widget.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraRig.h"

namespace bc {
namespace {

using platform::Vec2;
using platform::Vec3;
using testing::CameraRig;

Vec3 groundAt(const CameraRig& rig, Vec2 screen) { return *rig.camera->screenPointToGround(screen, 0); }

TEST(CameraDrag, TheGroundStaysUnderTheFinger) {
  CameraRig rig;
  rig.frames(30);
  const Vec2 finger{540, 1300};
  const Vec3 grabbed = groundAt(rig, finger);
  const Vec3 start = rig.pos();
  rig.press(finger);
  Vec2 now = finger;
  for (int i = 0; i < 30; ++i) {
    rig.dragBy({6, -4});
    now = now + Vec2{6, -4};
  }
  rig.frames(120);  // held still: the camera catches up
  EXPECT_LT(Vec3::distance(groundAt(rig, now), grabbed), 0.05f);
  // Moving the finger right and up drags the ground along: the camera goes left and back.
  EXPECT_LT(rig.pos().x, start.x - 1);
  EXPECT_LT(rig.pos().z, start.z - 1);
  EXPECT_FLOAT_EQ(rig.pos().y, start.y);
  EXPECT_TRUE(rig.handler->tapsBlocked) << "a drag is not a tap";
}

TEST(CameraDrag, AReleasedDragGlidesForSevenTenthsOfASecondWithFallingSpeed) {
  CameraRig rig;
  rig.frames(30);
  rig.press({540, 1300});
  for (int i = 0; i < 12; ++i) rig.dragBy({25, 0});
  const Vec3 direction = rig.handler->direction;
  ASSERT_GT(direction.length(), 1.0f) << "the flick should leave the camera behind the finger";
  rig.release({840, 1300});

  // The release frame already glides at 5.9; then each frame is slower.
  std::vector<float> speeds{rig.handler->speed};
  Vec3 last = rig.pos();
  int moving = 1;
  for (int i = 0; i < 90; ++i) {
    rig.frames(1);
    const Vec3 step = rig.pos() - last;
    last = rig.pos();
    if (step.length() < 1e-5f) continue;
    ++moving;
    speeds.push_back(rig.handler->speed);
    // Each step goes along the drag's direction by speed x frame time of it.
    EXPECT_NEAR(step.length(), direction.length() * rig.handler->speed * CameraRig::kDt, 1e-3f);
    EXPECT_GT(step.dot(direction), 0);
  }
  // 0.7 s at 60 frames a second; the float sum of frame times decides the last one.
  EXPECT_NEAR(moving, 42, 1);
  EXPECT_NEAR(speeds.front(), 5.9f, 1e-4f);
  EXPECT_GE(speeds.back(), 0.3f);
  EXPECT_LT(speeds.back(), 0.3f + 8 * CameraRig::kDt + 1e-4f);
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
}

TEST(CameraDrag, WithReducedMotionTheViewStopsWhereTheDragLetGo) {
  CameraRig rig;
  rig.game->screen().reduceMotion = true;
  rig.frames(30);
  rig.press({540, 1300});
  for (int i = 0; i < 12; ++i) rig.dragBy({25, 0});
  rig.release({840, 1300});
  const Vec3 released = rig.pos();
  rig.frames(60);
  EXPECT_LT((rig.pos() - released).length(), 1e-4f) << "no glide after the release";
}

TEST(CameraDrag, NothingPansBeforeTheTutorialIsDoneOrFromAWidget) {
  struct Case {
    const char* name;
    bool guideDone;
    bool onWidget;
  };
  for (const Case c : {Case{"tutorial running", false, false}, Case{"press on a button", true, true}}) {
    CameraRig rig(c.guideDone);
    if (c.onWidget) {
      platform::GameObject* canvas = rig.game->createObject("Canvas");
      canvas->addComponent<platform::Canvas>();
      platform::GameObject* bar = rig.game->createObject("Button", canvas);
      auto* rt = bar->addComponent<platform::RectTransform>();
      rt->anchorMin = rt->anchorMax = {0.5f, 0};
      rt->anchoredPosition = {0, 300};
      rt->sizeDelta = {1080, 600};
      bar->addComponent<platform::Image>();
      bar->addComponent<platform::Button>();
    }
    rig.frames(30);
    const Vec3 start = rig.pos();
    rig.press({540, 1700});
    for (int i = 0; i < 20; ++i) rig.dragBy({20, 0});
    rig.release({940, 1700});
    rig.frames(60);
    EXPECT_EQ(rig.pos(), start) << c.name;
  }
}

TEST(CameraDrag, TheGlideStopsAtTheMapBounds) {
  CameraRig rig;
  rig.handler->minX = 95;
  rig.handler->maxX = 110;
  rig.frames(30);
  rig.press({540, 1300});
  for (int i = 0; i < 60; ++i) rig.dragBy({-40, 0});  // pushes the camera toward +x
  rig.release({540 - 2400, 1300});
  rig.frames(90);
  EXPECT_LE(rig.pos().x, 110 + 1e-3f);
  EXPECT_GT(rig.pos().x, 105);
}

}  // namespace
}  // namespace bc
