#include "ui/CameraHandler.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/ui/UiHitTest.h"

namespace bc {

using platform::Vec3;

namespace {
Vec3 toward(Vec3 from, Vec3 to, float t) { return Vec3::lerp(from, to, std::min(1.0f, t)); }
}  // namespace

CameraHandler* CameraHandler::of(Game& game) { return game.findObjectOfType<CameraHandler>(); }

platform::Camera* CameraHandler::camera() const { return gameObject().getComponent<platform::Camera>(); }

void CameraHandler::awake() {
  if (auto* cam = camera()) kayitliPOV = cam->fieldOfView;
}

void CameraHandler::focusZone(Vec3 cameraPoint) {
  kayitliCameraPos = gameObject().position();
  if (auto* cam = camera()) kayitliPOV = cam->fieldOfView;
  gidilecekCameraPos = cameraPoint;
  game().state().PageAcildi = true;
  BolgeTiklandi = true;
  tiklamahazirtimer = 0;
}

void CameraHandler::endFocus() {
  BolgeTiklandi = false;
  game().state().PageAcildi = false;
}

void CameraHandler::flyTo(Vec3 point) {
  gidilecekCameraPos = point;
  kayitliCameraPos = point;
  goherhangipos = true;
  realesetimer = 0;
}

bool CameraHandler::tapAccepted(Game& game) {
  if (game.state().PageAcildi) return false;
  const CameraHandler* h = of(game);
  if (!h) return true;
  return !h->flag && h->tiklamahazirtimer > 0.5f && !h->BolgeTiklandi;
}

void CameraHandler::tapTaken(Game& game) {
  if (CameraHandler* h = of(game)) h->tiklamahazirtimer = 0;
}

Vec3 CameraHandler::clampToBounds(Vec3 p, float minY, float maxY) const {
  return {std::clamp(p.x, minX + zoomDegeri, std::max(minX + zoomDegeri, maxX)), std::clamp(p.y, minY, maxY),
          std::clamp(p.z, minZ + zoomDegeri, std::max(minZ + zoomDegeri, maxZ))};
}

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
  const bool guideDone = st.GuideDone == 1;
  const float zk = st.camera.zoomKatlangac;
  // Two touches: a pinch arrived this frame. The mouse is not a touch in
  // pointer mode; on a touch screen a held finger is one.
  const bool pinch = input.pinchScale != 1;
  if (pinch) pinchHold_ = kPinchHold;
  const bool twoFingers = pinch || pinchHold_ > 0;
  pinchHold_ = std::max(0.0f, pinchHold_ - dt);
  const int touches = twoFingers ? 2 : (!Pc && input.pointerHeld ? 1 : 0);

  // 1.
  saldimtimer += dt;
  Vec3 pos = self.position();
  zoomDegeri = pos.y * (pos.y < 130 ? -0.6f : 0.1f);
  if (input.pointerDownThisFrame) flag = false;

  // 2. Zone focus.
  if (BolgeTiklandi) {
    pos = toward(pos, gidilecekCameraPos, 5 * dt);
    if (cam) cam->fieldOfView += (22 - cam->fieldOfView) * 0.02f;
  }

  // 3. Return to the saved view.
  if (kayitliCameraPos.y > pos.y + 0.1f && !BolgeTiklandi && guideDone && !isZooming && !goherhangipos &&
      timertozoomout >= 0.4f) {
    realesetimer = 1;
    const Vec3 target{kayitliCameraPos.x, kayitliCameraPos.y + 0.1f, kayitliCameraPos.z};
    pos = toward(pos, target, 10 * dt);
    if (cam) cam->fieldOfView += (kayitliPOV - cam->fieldOfView) * 0.2f;
    if (pos.y + 0.2f > kayitliCameraPos.y + 0.1f) pos = kayitliCameraPos;
  }

  // 4. Glide after a drag.
  if (!BolgeTiklandi && !st.PageAcildi && guideDone && !isZooming && timertozoomout >= 0.4f && !goherhangipos) {
    tiklamahazirtimer += dt;
    if (realesetimer < 0.8f) {
      speed = 6.7f - 8 * realesetimer;
      move = direction * speed;
      const Vec3 target = clampToBounds(pos + direction, 70, 250);
      saldimtimer = 0;
      pos = toward(pos, target, speed * dt);
    }
  }

  // 5. Fly-to.
  if (goherhangipos) {
    pos = toward(pos, gidilecekCameraPos, 11 * dt);
    flag = true;
    if (realesetimer > 1) goherhangipos = false;
  }

  // 6.
  realesetimer += dt;
  self.setPosition(pos);

  // 7. Drag: the ground under the pointer stays under the pointer. A press
  // that lands on a widget (a held purchase button) is not a drag.
  if (Pc && !isZooming && !BolgeTiklandi && !st.PageAcildi && realesetimer > 0.05f && !goherhangipos &&
      timertozoomout > 0.2f) {
    if (input.pointerDownThisFrame) {
      dragging_ = platform::UiHitTest::topmost(engine(), input.pointerPosition) == nullptr;
      if (dragging_) {
        move = {};
        flag = false;
        saldimtimer = 1;
        if (!groundUnderPointer(touchStart)) dragging_ = false;
      }
    }
    Vec3 now;
    if (dragging_ && input.pointerHeld && groundUnderPointer(now)) {
      direction = touchStart - now;
      realesetimer = 0.1f;
      speed = 0.1f;
      if (move.length() > 0.8f) flag = true;
    }
  }
  if (!input.pointerHeld) dragging_ = false;

  // 8. A fly-to keeps taps off for its whole flight.
  timertozoomout += dt;
  if (timertozoomout < 0.4f)
    flag = true;
  else if (move.length() < 0.2f && saldimtimer > 0.3f && !goherhangipos)
    flag = false;

  // 9.
  if (st.PageAcildi || BolgeTiklandi) return;

  // 10.
  if (touches == 0) {
    isZooming = false;
    zoompoint = 0;
    timertozoomout = 5;
  }

  // 11. Pinch.
  if (touches == 2 && guideDone) {
    flag = true;
    tiklamahazirtimer = 0.3f;
    kayitliCameraPos = self.position();
    timertozoomout = 0;
    if (pinch) {
      isZooming = true;
      const float before = kPinchSpan, after = kPinchSpan * input.pinchScale;
      const Vec3 forward = self.forward();
      Vec3 p = self.position();
      if (p.y < zk * 215 && p.y > 85) {
        p = clampToBounds(p + forward * (0.3f * (after - before)), 80, zk * 220);
      } else {
        zoompoint = p.y > zk * 215 ? 0.4f : -0.4f;
        p = p + forward * zoompoint;
      }
      self.setPosition(p);
    }
  }
}

}  // namespace bc
