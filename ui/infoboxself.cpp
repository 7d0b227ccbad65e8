/*
 * Runs one info line from its entry to its removal. Every frame its sibling index picks an entry
 * of kPlaces, which sets position, scale, animation speed and lifetime; a line whose index has no
 * entry is destroyed.
 */
#include "ui/infoboxself.h"

#include "platform/Animator.h"
#include "platform/ui/RectTransform.h"

namespace bc {

void infoboxself::start() {
  makssuresi = 3;
  if (auto* rt = gameObject().getComponent<platform::RectTransform>()) rt->anchoredPosition = {kX, kPlaces[0].y};
}

void infoboxself::update() {
  platform::GameObject& self = gameObject();
  auto* animator = self.getComponent<platform::Animator>();
  aktifliksuresi += time().deltaTime;
  // cikisGiven lets the exit trigger fire once, although the time stays over the limit until the
  // line is destroyed a second later.
  if (aktifliksuresi > makssuresi && !cikisGiven) {
    cikisGiven = true;
    if (animator) {
      animator->setTrigger("cikis");
      animator->setBool("close", true);  // the window fades the line out
    }
  }
  if (aktifliksuresi > makssuresi + 1) {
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
  // The limit follows the current place while the elapsed time keeps running, so a line that moves
  // to a place with a shorter limit may start its exit on the next frame.
  makssuresi = p.displaySeconds;
  if (animator) animator->speed = p.animationSpeed;
  self.setLocalScale({p.scale, p.scale, 1});
}

}  // namespace bc
