/*
 * Projects the barn to screen space at each update and switches the shared icon when the on-screen
 * answer changes.
 */
#include "facilities/BarnIconWatcher.h"

#include "facilities/Barn.h"
#include "platform/Camera.h"

namespace bc {

bool BarnIconWatcher::barnOnScreen() const {
  const platform::Camera* cam = game().mainCamera();
  if (!cam || !watchedBarn) return false;
  const platform::Vec3 p = cam->worldToScreenPoint(watchedBarn->gameObject().position());
  const auto& scr = game().screen();
  // A point behind the camera can still project to x and y inside the screen, so z must be
  // positive too.
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(scr.width) &&
         p.y <= static_cast<float>(scr.height);
}

void BarnIconWatcher::update() {
  const int now = barnOnScreen() ? 1 : 0;
  // lastOnScreen_ starts at -1, which matches neither answer, so the first update sets the icon.
  if (now == lastOnScreen_) return;
  lastOnScreen_ = now;
  if (now) onBarnShown();
  else onBarnHidden();
}

void BarnIconWatcher::onBarnShown() {
  if (auto* icon = game().shared<BarnShared>().barnIcon.get()) icon->setActive(false);
}

void BarnIconWatcher::onBarnHidden() {
  const auto& sh = game().shared<BarnShared>();
  if (!sh.barnIcon) return;
  sh.barnIcon->setActive(sh.balesInStock > 0 && sh.tapHint && sh.tapHint->activeSelf());
}

}  // namespace bc
