// Zone focus and the return after the panel closes, fly-to, tap readiness
// and the follower.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "ui/CameraFollower.h"

namespace bc {
namespace {

using platform::Vec3;
using testing::CameraRig;

TEST(CameraFocus, APanelFocusFliesCloseAndClosingItReturnsToTheSavedView) {
  CameraRig rig;
  rig.frames(40);
  const Vec3 saved = rig.pos();
  const Vec3 building{90, 60, 120};
  // A building's tap: its panel opens through the game's panel owner and
  // the camera flies to the building.
  platform::GameObject* panel = rig.game->createObject("Panel");
  ASSERT_TRUE(rig.game->panels().open(panel));
  rig.handler->focusZone(building);
  EXPECT_TRUE(rig.game->state().panelOpen);
  EXPECT_TRUE(rig.handler->zoneFocused);
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game));

  rig.frames(120);
  EXPECT_LT(Vec3::distance(rig.pos(), building), 0.01f);
  // From 30 the gap of 8 shrinks to 8 x 0.98^120, about 0.7, so the view stands near 22.7 after
  // these 120 frames.
  EXPECT_LT(rig.camera->fieldOfView, 23);  // 2 % a frame toward 22
  EXPECT_GT(rig.camera->fieldOfView, 22);

  // The panel closes: the owner takes farm taps again and the camera, which
  // hears every panel close, ends its focus.
  rig.game->panels().close(panel);
  // No frame has run since the close, so the flag and the focus must both end within that call.
  EXPECT_FALSE(rig.game->state().panelOpen);
  EXPECT_FALSE(rig.handler->zoneFocused);
  rig.frames(90);
  EXPECT_EQ(rig.pos(), saved) << "the return ends by snapping onto the saved position";
  EXPECT_NEAR(rig.camera->fieldOfView, 30, 0.01f);
}

TEST(CameraFocus, WhileAPanelIsOpenDragsDoNothing) {
  CameraRig rig;
  rig.frames(40);
  // Only the flag is raised here, with no panel behind it: the flag alone has to hold the camera.
  // It stays up through the release, so no glide may start either.
  rig.game->state().panelOpen = true;
  const Vec3 start = rig.pos();
  rig.press({540, 1300});
  for (int i = 0; i < 20; ++i) rig.dragBy({20, 0});
  rig.release({940, 1300});
  rig.frames(60);
  EXPECT_EQ(rig.pos(), start);
}

TEST(CameraFocus, FlyToGoesThereInAboutASecondAndStays) {
  CameraRig rig;
  rig.frames(40);
  const Vec3 place{60, 120, 150};
  rig.handler->flyTo(place);
  int frames = 0;
  // The cap keeps a flight that never ends from hanging the test; 300 frames then fail the
  // duration check below.
  while (rig.handler->flyingTo && frames < 300) {
    rig.frames(1);
    ++frames;
    // Asked again after the step, because the frame that lands ends the flight and may free taps.
    if (rig.handler->flyingTo) {
      EXPECT_TRUE(rig.handler->tapsBlocked) << "no taps during the flight";
    }
  }
  EXPECT_NEAR(frames * CameraRig::kDt, 1.0f, 3 * CameraRig::kDt);
  EXPECT_LT(Vec3::distance(rig.pos(), place), 0.01f);
  rig.frames(120);
  EXPECT_LT(Vec3::distance(rig.pos(), place), 0.01f) << "no return after a fly-to";
}

TEST(CameraFocus, TapsCountOnlyWhenTheCameraIsSettled) {
  CameraRig rig;
  rig.frames(30);
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game)) << "a new scene's camera is still settling";
  rig.frames(60);
  EXPECT_TRUE(CameraHandler::tapAccepted(*rig.game));

  CameraHandler::tapTaken(*rig.game);
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game));
  // The pause after a taken tap is about half a second: still refused after 29 frames, accepted
  // after 31. Frame 30 is left open, as summed frame times may fall on either side.
  rig.frames(29);
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game));
  rig.frames(2);
  EXPECT_TRUE(CameraHandler::tapAccepted(*rig.game));

  rig.pinch(1.05f);
  rig.frames(5);
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game)) << "right after a pinch";
  rig.frames(40);
  EXPECT_TRUE(CameraHandler::tapAccepted(*rig.game));

  rig.press({540, 1300});
  for (int i = 0; i < 10; ++i) rig.dragBy({15, 0});
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game)) << "during a drag";

  // Raised before the finger lifts. The 120 frames that follow outlast each wait tested above, so
  // the refusal at the end comes from the panel flag.
  rig.game->state().panelOpen = true;
  rig.release({690, 1300});
  rig.frames(120);
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game)) << "behind an open panel";
}

TEST(CameraFocus, WithoutAHandlerOnlyAnOpenPanelBlocksTaps) {
  CameraRig rig;
  rig.game->destroyImmediate(&rig.cam());
  // The handler went with the camera's object, so the rig must not keep pointing at it.
  rig.handler = nullptr;
  EXPECT_TRUE(CameraHandler::tapAccepted(*rig.game));
  rig.game->state().panelOpen = true;
  EXPECT_FALSE(CameraHandler::tapAccepted(*rig.game));
}

TEST(CameraFollower, ClosesPartOfTheDistanceEachFrame) {
  CameraRig rig;
  platform::GameObject* target = rig.game->createObject("Target");
  target->setPosition({10, 0, 0});
  platform::GameObject* f = rig.game->createObject("Follower");
  f->addComponent<CameraFollower>()->targetPath = "Target";
  rig.frames(2);  // the first frame starts it
  // The share of the remaining distance closed in one frame. Both frames move the follower, the
  // starting one included: with t near 0.0133 it stands at about 0.265 of the 10 units.
  const float t = 0.8f * CameraRig::kDt;
  EXPECT_NEAR(f->position().x, 10 * (1 - (1 - t) * (1 - t)), 1e-4f);
  rig.game->destroyImmediate(target);
  // Read after the target is gone and before the next frame, so a jump on losing it would show.
  const Vec3 at = f->position();
  rig.frames(5);
  EXPECT_EQ(f->position(), at) << "a follower whose target went away stays put";
}

}  // namespace
}  // namespace bc
