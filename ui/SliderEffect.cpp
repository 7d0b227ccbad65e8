/*
 * Polls the slider every frame; the timer runs only while the value differs from the recorded one,
 * so changes within that tenth of a second share one showing.
 */
#include "ui/SliderEffect.h"

#include "platform/ui/Slider.h"

namespace bc {

void SliderEffect::update() {
  auto* slider = gameObject().getComponent<platform::Slider>();
  if (!slider || slider->value() == recordedValue) return;
  if (effect) effect->setActive(true);
  timer += time().deltaTime;
  if (timer > 0.1f) {
    if (effect) effect->setActive(false);
    recordedValue = slider->value();
    timer = 0;
  }
}

}  // namespace bc
