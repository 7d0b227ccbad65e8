// Pinching and the wheel: the band of each graphics preset, the push back
// into it from above and below, the clamp and the rest after a pinch.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraRig.h"

namespace bc {
namespace {

using platform::Vec3;
using testing::CameraRig;

struct Preset {
  const char* name;
  float zoomMultiplier;
  float bandTop;   // pinching moves freely below this height (and above 85)
  float ceiling;   // and never above this one
};
constexpr Preset kPresets[] = {
    {"low", 0.7f, 150.5f, 154},
    {"medium", 0.8f, 172, 176},
    {"high", 1.0f, 215, 220},
};

TEST(CameraPinch, InsideTheBandAPinchMovesAlongTheView) {
  for (const Preset& p : kPresets) {
    CameraRig rig(true, p.zoomMultiplier);
    rig.placeAt({100, p.bandTop - 20, 90});
    rig.frames(5);
    const Vec3 before = rig.pos();
    rig.pinch(1.1f);  // spread grows by 30 px: 0.3 x 30 = 9 units forward
    const Vec3 step = rig.pos() - before;
    EXPECT_NEAR(step.length(), 9, 1e-3f) << p.name;
    EXPECT_GT(step.dot(rig.cam().forward()), 8.99f) << p.name;
    EXPECT_LT(step.y, 0) << p.name << ": spreading the fingers comes closer";
  }
}

TEST(CameraPinch, AboveTheBandEachPinchFrameStepsBackInside) {
  for (const Preset& p : kPresets) {
    CameraRig rig(true, p.zoomMultiplier);
    const float startY = p.bandTop + 15;
    rig.placeAt({100, startY, 90});
    rig.frames(5);
    const float drop = 0.4f * -rig.cam().forward().y;  // height lost per 0.4 step
    const int expected = static_cast<int>(std::ceil(15 / drop));
    int frames = 0;
    while (rig.pos().y >= p.bandTop && frames < 500) {
      const Vec3 before = rig.pos();
      rig.pinch(0.97f);  // even pinching out: above the band it only comes back
      EXPECT_NEAR((rig.pos() - before).length(), 0.4f, 1e-4f) << p.name;
      ++frames;
    }
    EXPECT_EQ(frames, expected) << p.name;
    EXPECT_EQ(rig.handler->zoomStep, 0.4f) << p.name;
  }
}

TEST(CameraPinch, BelowTheFloorEachPinchFrameStepsBackUp) {
  for (const Preset& p : kPresets) {
    CameraRig rig(true, p.zoomMultiplier);
    rig.placeAt({100, 82, 90});
    rig.frames(5);
    const Vec3 before = rig.pos();
    rig.pinch(1.2f);
    EXPECT_NEAR(rig.pos().y - before.y, 0.4f * -rig.cam().forward().y, 1e-4f) << p.name;
    EXPECT_EQ(rig.handler->zoomStep, -0.4f) << p.name;
  }
}

TEST(CameraPinch, APinchInsideTheBandIsClampedToItsLimits) {
  for (const Preset& p : kPresets) {
    {
      CameraRig rig(true, p.zoomMultiplier);
      rig.placeAt({100, p.bandTop - 1, 90});
      rig.frames(5);
      rig.pinch(0.5f);  // a wide pinch out would rise far past the ceiling
      EXPECT_FLOAT_EQ(rig.pos().y, p.ceiling) << p.name;
    }
    {
      CameraRig rig(true, p.zoomMultiplier);
      rig.placeAt({100, 90, 90});
      rig.frames(5);
      rig.pinch(2.0f);
      EXPECT_FLOAT_EQ(rig.pos().y, 80) << p.name;
    }
  }
}

TEST(CameraPinch, AWheelNotchStaysWhereItTookTheCamera) {
  CameraRig rig;
  rig.frames(10);
  rig.pinch(1.1f);
  const Vec3 after = rig.pos();
  rig.frames(120);
  EXPECT_EQ(rig.pos(), after);
  EXPECT_FALSE(rig.handler->isZooming);
}

TEST(CameraPinch, NothingZoomsBeforeTheTutorialIsDone) {
  CameraRig rig(false);
  rig.frames(10);
  const Vec3 start = rig.pos();
  for (int i = 0; i < 10; ++i) rig.pinch(1.1f);
  rig.frames(30);
  EXPECT_EQ(rig.pos(), start);
}

}  // namespace
}  // namespace bc
