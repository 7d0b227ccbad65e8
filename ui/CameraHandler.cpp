/*
 * Turns pointer and pinch input into camera movement and decides when farm taps count. update
 * first applies the automatic moves (focus, return, glide, fly-to) to a local position and writes
 * it back, then reads drag and pinch, so a drag takes effect through the glide step of the next
 * frame. The timers and savedPosition link the steps, and focusZone, endFocus and flyTo merely set
 * state that the next update acts on.
 */
#include "ui/CameraHandler.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/Camera.h"
#include "platform/ui/UiHitTest.h"

namespace bc {

using platform::Vec3;

namespace {
// The cap at 1 keeps a long frame from overshooting the target.
Vec3 toward(Vec3 from, Vec3 to, float t) { return Vec3::lerp(from, to, std::min(1.0f, t)); }
}  // namespace

CameraHandler* CameraHandler::of(Game& game) { return game.findObjectOfType<CameraHandler>(); }

platform::Camera* CameraHandler::camera() const { return gameObject().getComponent<platform::Camera>(); }

void CameraHandler::awake() {
  if (auto* cam = camera()) savedFieldOfView = cam->fieldOfView;
  panelClosed_ = game().events().subscribe<PanelClosed>([this](const PanelClosed&) { endFocus(); });
}

// Call it from the normal view: the position and field of view saved here are what the return step
// of update heads for after endFocus.
void CameraHandler::focusZone(Vec3 cameraPoint) {
  savedPosition = gameObject().position();
  if (auto* cam = camera()) savedFieldOfView = cam->fieldOfView;
  targetPosition = cameraPoint;
  zoneFocused = true;
  tapReadyTimer = 0;
}

void CameraHandler::endFocus() { zoneFocused = false; }

// With the saved view equal to the target, the return step has nothing to go back to. releaseTimer
// restarts at 0 and ends the flight once it passes 1.
void CameraHandler::flyTo(Vec3 point) {
  targetPosition = point;
  savedPosition = point;
  flyingTo = true;
  releaseTimer = 0;
}

bool CameraHandler::tapAccepted(Game& game, float settled) {
  if (game.panels().anyOpen()) return false;
  const CameraHandler* h = of(game);
  if (!h) return true;
  return !h->tapsBlocked && h->tapReadyTimer > settled && !h->zoneFocused;
}

void CameraHandler::tapTaken(Game& game) {
  if (CameraHandler* h = of(game)) h->tapReadyTimer = 0;
}

Vec3 CameraHandler::clampToBounds(Vec3 p, float minY, float maxY) const {
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires.
  return {std::clamp(p.x, minX + boundOffset, std::max(minX + boundOffset, maxX)), std::clamp(p.y, minY, maxY),
          std::clamp(p.z, minZ + boundOffset, std::max(minZ + boundOffset, maxZ))};
}

// Returns false and leaves out untouched when there is no camera or the pointer's ray finds no
// ground.
bool CameraHandler::groundUnderPointer(Vec3& out) const {
  const platform::Camera* cam = camera();
  if (!cam) return false;
  auto hit = cam->screenPointToGround(engine().input().pointerPosition, groundY);
  if (!hit) return false;
  out = *hit;
  return true;
}

void CameraHandler::update() {
  const float dt = time().deltaTime;
  platform::GameObject& self = gameObject();
  platform::Camera* cam = camera();
  const auto& input = engine().input();
  GameState& st = game().state();
  const bool guideDone = st.guideDone == 1;
  const float presetZoom = st.camera.zoomMultiplier;
  // Two touches: a pinch arrived this frame. The mouse is not a touch in
  // pointer mode; on a touch screen a held finger is one.
  const bool pinch = input.pinchScale != 1;
  if (pinch) pinchHold_ = kPinchHold;
  const bool twoFingers = pinch || pinchHold_ > 0;
  pinchHold_ = std::max(0.0f, pinchHold_ - dt);
  const int touches = twoFingers ? 2 : (!usesPointer && input.pointerHeld ? 1 : 0);

  // 1.
  glideIdleTimer += dt;
  Vec3 pos = self.position();
  // Shifts the lower x and z limits with height: at y = 100 the offset is -60, so minX = -1000
  // becomes -1060, while at y = 147 it is +14.7 and the limit becomes -985.3.
  boundOffset = pos.y * (pos.y < 130 ? -0.6f : 0.1f);
  if (input.pointerDownThisFrame) tapsBlocked = false;

  // 2. Zone focus.
  if (zoneFocused) {
    pos = toward(pos, targetPosition, 5 * dt);
    if (cam) cam->fieldOfView += (22 - cam->fieldOfView) * 0.02f;
  }

  // 3. Return to the saved view.
  if (savedPosition.y > pos.y + 0.1f && !zoneFocused && guideDone && !isZooming && !flyingTo &&
      pinchIdleTimer >= 0.4f) {
    // A value past 0.8 keeps the glide step below from working against the return.
    releaseTimer = 1;
    const Vec3 target{savedPosition.x, savedPosition.y + 0.1f, savedPosition.z};
    pos = toward(pos, target, 10 * dt);
    if (cam) cam->fieldOfView += (savedFieldOfView - cam->fieldOfView) * 0.2f;
    // Aiming 0.1 too high lets the easing reach the saved height: with a saved y of 147 the return
    // starts below 146.9 and snaps to the exact view once above it.
    if (pos.y + 0.2f > savedPosition.y + 0.1f) pos = savedPosition;
  }

  // 4. Glide after a drag.
  if (!zoneFocused && !st.panelOpen && guideDone && !isZooming && pinchIdleTimer >= 0.4f && !flyingTo) {
    // Readiness grows in this step alone, so it stands still during a focus, an open panel, a
    // pinch or a flight.
    tapReadyTimer += dt;
    // Reduced motion: the view stops where the drag let go.
    if (releaseTimer < 0.8f && !game().screen().reduceMotion) {
      // The speed falls as the timer runs: 5.9 while a drag holds releaseTimer at 0.1, and near
      // 0.3 as the glide ends at 0.8.
      speed = 6.7f - 8 * releaseTimer;
      move = direction * speed;
      const Vec3 target = clampToBounds(pos + direction, 70, 250);
      glideIdleTimer = 0;
      pos = toward(pos, target, speed * dt);
    }
  }

  // 5. Fly-to.
  if (flyingTo) {
    pos = toward(pos, targetPosition, 11 * dt);
    tapsBlocked = true;
    if (releaseTimer > 1) flyingTo = false;
  }

  // 6.
  releaseTimer += dt;
  // Written before the drag step, so the ground point below is measured from the camera's new
  // place.
  self.setPosition(pos);

  // 7. Drag: the ground under the pointer stays under the pointer. A press
  // that lands on a widget (a held purchase button) is not a drag.
  if (usesPointer && !isZooming && !zoneFocused && !st.panelOpen && releaseTimer > 0.05f && !flyingTo &&
      pinchIdleTimer > 0.2f) {
    if (input.pointerDownThisFrame) {
      dragging_ = platform::UiHitTest::topmost(engine(), input.pointerPosition) == nullptr;
      if (dragging_) {
        move = {};
        tapsBlocked = false;
        glideIdleTimer = 1;
        if (!groundUnderPointer(touchStart)) dragging_ = false;
      }
    }
    Vec3 now;
    if (dragging_ && input.pointerHeld && groundUnderPointer(now)) {
      // The camera has to move by this difference to bring the grabbed point back under the
      // pointer. It is measured again each frame of the drag, so it shrinks as the camera catches
      // up.
      direction = touchStart - now;
      releaseTimer = 0.1f;
      speed = 0.1f;
      if (move.length() > 0.8f) tapsBlocked = true;
    }
  }
  if (!input.pointerHeld) dragging_ = false;

  // 8. A fly-to keeps taps off for its whole flight.
  pinchIdleTimer += dt;
  // Between the 0.2 here and the 0.8 in the drag step the flag keeps its value, so a slow drag
  // neither blocks nor frees taps.
  if (pinchIdleTimer < 0.4f)
    tapsBlocked = true;
  else if (move.length() < 0.2f && glideIdleTimer > 0.3f && !flyingTo)
    tapsBlocked = false;

  // 9.
  if (st.panelOpen || zoneFocused) return;

  // 10.
  if (touches == 0) {
    isZooming = false;
    zoomStep = 0;
    // Jumps past the 0.4 second thresholds, so the return and glide steps can run again on the
    // next frame.
    pinchIdleTimer = 5;
  }

  // 11. Pinch.
  if (touches == 2 && guideDone) {
    tapsBlocked = true;
    // A tap with the default settling time then needs a little over 0.2 seconds more.
    tapReadyTimer = 0.3f;
    // Saved before this frame's move; the frames added by pinchHold_ then save the final place, so
    // the return step does not undo the zoom.
    savedPosition = self.position();
    pinchIdleTimer = 0;
    if (pinch) {
      isZooming = true;
      const float before = kPinchSpan, after = kPinchSpan * input.pinchScale;
      const Vec3 forward = self.forward();
      Vec3 p = self.position();
      if (p.y < presetZoom * 215 && p.y > 85) {
        // A scale of 1.1 gives a spread of 30, hence 9 units along the view. The band test above
        // also guarantees that the upper height limit exceeds 80.
        p = clampToBounds(p + forward * (0.3f * (after - before)), 80, presetZoom * 220);
      } else {
        // Outside the band the pinch's direction is ignored: the step goes forward from above and
        // backward from below, which leads a downward-looking camera back into the band.
        zoomStep = p.y > presetZoom * 215 ? 0.4f : -0.4f;
        p = p + forward * zoomStep;
      }
      self.setPosition(p);
    }
  }
}

}  // namespace bc
