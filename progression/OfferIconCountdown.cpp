/*
 * Counts frame time while no panel is open, mirrors it on the slider and hides the icon past 20
 * seconds; enabling restarts the count.
 */
#include "progression/OfferIconCountdown.h"

#include "platform/ui/Widgets.h"

namespace bc {

void OfferIconCountdown::onEnable() {
  timer = 0;
  if (slider) slider->setValueWithoutNotify(0);
}

void OfferIconCountdown::update() {
  if (game().state().panelOpen) return;
  timer += time().deltaTime;
  if (slider) slider->setValueWithoutNotify(timer);
  if (timer > kShownSeconds) {
    timer = 0;
    gameObject().setActive(false);
  }
}

}  // namespace bc
