#pragma once

#include "core/EventSubscription.h"
#include "core/Game.h"
#include "platform/Vec.h"

namespace bc::platform {
class Camera;
}

namespace bc {

// The player's view of the farm: one perspective camera above the ground.
// A drag pans it with a short glide, a pinch (two fingers or the wheel)
// moves it along its view within a height band, a building's panel flies it
// close and narrows the view, and it goes back when the panel closes. It
// also decides whether a tap on the farm counts or was part of a drag.
//
// The fields other behaviours read and write live on the scene's one
// handler (CameraHandler::of) and start afresh with each scene.
class CameraHandler : public GameBehaviour {
  BC_COMPONENT(CameraHandler)
 public:
  static constexpr float kStartX = 102.1f, kStartY = 147, kStartZ = 88.4f;
  // Finger spread, in pixels, that a pinch scale is taken against: a wheel
  // notch (scale 1.1) is a spread growing by 30 pixels.
  static constexpr float kPinchSpan = 300;
  // A pinch action is two fingers that moved; they count as still down for
  // this long after the last one, as fingers rest before they lift. Without
  // it every wheel notch would be a gesture of one frame, and the camera
  // would spring back to where that frame began.
  static constexpr float kPinchHold = 0.15f;

  // ---- shared ----
  bool tapsBlocked = false;
  bool zoneFocused = false;
  bool flyingTo = false;
  platform::Vec3 targetPosition{kStartX, kStartY, kStartZ};
  platform::Vec3 savedPosition{kStartX, kStartY, kStartZ};
  float savedFieldOfView = 0;
  float releaseTimer = 0;
  float tapReadyTimer = 0;

  // ---- this camera ----
  float speed = 0;
  platform::Vec3 direction;
  platform::Vec3 touchStart;
  platform::Vec3 move;
  float glideIdleTimer = 0;
  float pinchIdleTimer = 0;
  bool isZooming = false;
  float zoomStep = 0;
  float boundOffset = 0;

  // ---- from the scene ----
  float minX = -1000, maxX = 1000, minZ = -1000, maxZ = 1000;
  float groundY = 0;
  bool usesPointer = true;

  // The scene's handler, or null in a scene without one.
  static CameraHandler* of(Game& game);

  // A building was tapped and its panel opened (through the game's panel
  // owner): remember the view and fly to the building's camera point.
  void focusZone(platform::Vec3 cameraPoint);
  // Its panel closed: the camera heads back to where it was. Every panel's
  // closing ends the focus, as the handler hears each one.
  void endFocus();
  // Show a place for about a second, with no return afterwards.
  void flyTo(platform::Vec3 point);

  // Whether a tap on a farm object counts now: no drag or pinch in
  // progress, the camera settled for `settled` seconds (half a second for
  // most buildings), no zone focus and no panel open. A scene without a
  // handler only asks for no open panel.
  static bool tapAccepted(Game& game, float settled = 0.5f);
  // A farm object took a tap: readiness starts over.
  static void tapTaken(Game& game);

  platform::Camera* camera() const;

 protected:
  void awake() override;
  void update() override;

 private:
  platform::Vec3 clampToBounds(platform::Vec3 p, float minY, float maxY) const;
  bool groundUnderPointer(platform::Vec3& out) const;
  bool dragging_ = false;  // a press that began on the farm, not on a widget
  float pinchHold_ = 0;
  EventSubscription panelClosed_;
};

}  // namespace bc
