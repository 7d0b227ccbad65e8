/*
 * Checks each frame whether the barn's position falls inside the screen and switches the shared
 * barn icon only when that answer changes.
 */
#include "facilities/ShowBarnicon.h"

#include "facilities/AlisverisSepeti.h"
#include "platform/Camera.h"

namespace bc {

bool ShowBarnicon::gorunuyor() const {
  const platform::Camera* cam = game().mainCamera();
  if (!cam || !_sept) return false;
  const platform::Vec3 p = cam->worldToScreenPoint(_sept->gameObject().position());
  const auto& scr = game().screen();
  // The depth test is needed because a point behind the camera can still project to coordinates
  // within the screen.
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(scr.width) &&
         p.y <= static_cast<float>(scr.height);
}

void ShowBarnicon::update() {
  const int now = gorunuyor() ? 1 : 0;
  // The starting -1 matches neither answer, so the first frame always sets the icon.
  if (now == sonDurum_) return;
  sonDurum_ = now;
  if (now) gorundu();
  else kayboldu();
}

void ShowBarnicon::gorundu() {
  if (auto* icon = game().shared<AlisverisSepetiShared>()._barnicon) icon->setActive(false);
}

void ShowBarnicon::kayboldu() {
  const auto& sh = game().shared<AlisverisSepetiShared>();
  if (!sh._barnicon) return;
  sh._barnicon->setActive(sh.AktifToplnanMal > 0 && sh._showpress && sh._showpress->activeSelf());
}

}  // namespace bc
