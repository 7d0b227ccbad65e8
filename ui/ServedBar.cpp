/*
 * Drives the bar from the served count and TopCanvas's target, touching the widgets only when
 * either number changes.
 */
#include "ui/ServedBar.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "ui/TopCanvas.h"

namespace bc {

float ServedBar::fraction(std::int32_t served, std::int32_t target) {
  // Guards the division below; 30 served of 120 gives 0.25, and 150 of 120 is clamped to 1.
  if (target <= 0) return 0;
  return std::clamp(static_cast<float>(static_cast<double>(served) / target), 0.0f, 1.0f);
}

void ServedBar::update() {
  if (!topBar) topBar = game().findObjectOfType<TopCanvas>();
  const std::int32_t target = topBar ? topBar->servedTarget : 0;
  const std::int32_t served = game().state().servedVisitorCount;
  if (served == shownServed_ && target == shownTarget_) return;
  shownServed_ = served;
  shownTarget_ = target;
  if (bar && bar->activeSelf() != (target > 0)) bar->setActive(target > 0);
  if (fill) fill->fillAmount = fraction(served, target);
}

}  // namespace bc
