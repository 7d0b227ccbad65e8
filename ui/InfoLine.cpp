/*
 * Each frame ages the line, gives the exit cue once, removes it when its time is up, and otherwise
 * restyles it from its current sibling index. Newer lines inserted above therefore change how long
 * it has left.
 */
#include "ui/InfoLine.h"

#include "platform/Animator.h"
#include "platform/ui/RectTransform.h"

namespace bc {

void InfoLine::start() {
  displayDuration = 3;
  if (auto* rt = gameObject().getComponent<platform::RectTransform>()) rt->anchoredPosition = {kX, kPlaces[0].y};
}

void InfoLine::update() {
  platform::GameObject& self = gameObject();
  auto* animator = self.getComponent<platform::Animator>();
  secondsShown += time().deltaTime;
  if (secondsShown > displayDuration && !exitCueGiven) {
    exitCueGiven = true;
    if (animator) {
      animator->setTrigger("cikis");
      animator->setBool("close", true);  // the window fades the line out
    }
  }
  if (secondsShown > displayDuration + 1) {
    engine().destroy(&self);
    return;
  }
  const int place = self.siblingIndex();
  if (place < 0 || place >= static_cast<int>(kPlaces.size())) {
    engine().destroy(&self);
    return;
  }
  const Place& p = kPlaces[static_cast<std::size_t>(place)];
  if (auto* rt = self.getComponent<platform::RectTransform>()) rt->anchoredPosition = {kX, p.y};
  // Takes effect next frame: a line shown for 2 s that drops to place 2 (1.3 s) then gets its exit
  // cue, and goes after 2.3 s.
  displayDuration = p.displaySeconds;
  if (animator) animator->speed = p.animationSpeed;
  self.setLocalScale({p.scale, p.scale, 1});
}

}  // namespace bc
