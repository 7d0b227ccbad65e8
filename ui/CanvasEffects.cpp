/*
 * Sends a particle effect from the tapped point to a balance in the top bar. launch places and
 * activates the effect, update moves both flights through fly, and arrive starts the animation at
 * the destination. With reduced motion launch goes straight to arrive.
 */
#include "ui/CanvasEffects.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/ui/Widgets.h"

namespace bc {

using platform::Vec2;

// Gives the centre of the widget's canvas rectangle, or the origin for an object without a
// RectTransform.
Vec2 CanvasEffects::positionOf(platform::GameObject& widget) {
  auto* rt = widget.getComponent<platform::RectTransform>();
  if (!rt) return {};
  const platform::Rect r = rt->canvasRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void CanvasEffects::launchCashEffect(Game& game) {
  if (auto* fx = game.findObjectOfType<CanvasEffects>()) fx->launch(fx->cash);
}

void CanvasEffects::launchCrystalEffect(Game& game) {
  if (auto* fx = game.findObjectOfType<CanvasEffects>()) fx->launch(fx->crystal);
}

void CanvasEffects::launch(Flight& f) {
  if (!f.effect) return;
  if (engine().screen().reduceMotion) {
    // Reduced motion: nothing flies; the top bar's highlight says it arrived.
    arrive(f);
    return;
  }
  auto* rt = f.effect->getComponent<platform::RectTransform>();
  auto* canvas = f.effect->getComponentInParent<platform::Canvas>();
  if (!rt || !canvas) return;
  // The effect hangs from the canvas's lower left corner, so its anchored
  // position is the canvas point under the tap.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = canvas->screenToCanvas(engine().input().pointerPosition);
  f.effect->setActive(true);
  if (auto* ps = f.effect->getComponent<platform::ParticleSystem>()) ps->play();
  f.emitting = true;
}

void CanvasEffects::arrive(Flight& f) {
  if (!f.arrival) return;
  f.arrival->setActive(true);
  if (auto* a = f.arrival->getComponent<platform::Animator>()) a->play("arrive");
}

void CanvasEffects::fly(Flight& f, float dt) {
  if (!f.effect || !f.target || !f.effect->activeInHierarchy()) return;
  auto* rt = f.effect->getComponent<platform::RectTransform>();
  if (!rt) return;
  const Vec2 at = positionOf(*f.effect), to = positionOf(*f.target);
  // Adding the difference of two canvas centres works whatever the target's anchors are. At 60
  // frames a second a step covers 1/30 of the gap, so 300 units shrink by 10.
  rt->anchoredPosition = rt->anchoredPosition + (to - at) * std::min(1.0f, 2 * dt);
  // The steps shrink with the distance, so a radius is needed to end the flight.
  if ((to - positionOf(*f.effect)).length() < kArrivalRadius) {
    if (auto* ps = f.effect->getComponent<platform::ParticleSystem>()) ps->stop();
    f.emitting = false;
    arrive(f);
  }
}

void CanvasEffects::update() {
  const float dt = time().deltaTime;
  fly(cash, dt);
  fly(crystal, dt);
}

}  // namespace bc
