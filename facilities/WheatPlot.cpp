/*
 * Runs a plot's cycle of growth and cutting. With no bales left, a timer runs up to the barn's
 * growing time; the plot then gets its bales, stops growing and reports to the field manager. A
 * cut is a timed task that moves the bales to the farmer, and the emptied count sets the next
 * growth going.
 */
#include "facilities/WheatPlot.h"

#include <algorithm>
#include <string>

#include "facilities/Barn.h"
#include "facilities/Farmer.h"
#include "facilities/FieldManager.h"
#include "platform/Animator.h"
#include "platform/Visual.h"
#include "platform/ui/Slider.h"

namespace bc {

float WheatPlot::ripenSeconds() const { return barn ? barn->growSeconds() : 60.0f; }

// With permanentSpeed 20 and speedBoost 2 a cut takes (10 - 2) / 2 = 4 seconds; a boost below 1
// counts as 1.
float WheatPlot::cutSeconds() const {
  const auto& s = game().state();
  // Divided whole by the speed boost, like the growing time (see Barn::growSeconds).
  return (10.0f - 0.1f * s.permanentSpeed) / static_cast<float>(std::max(s.speedBoost, 1));
}

void WheatPlot::showGrowthBar(bool on) {
  if (growthBar) growthBar->gameObject().setActive(on);
}

void WheatPlot::start() {
  platform::GameObject& self = gameObject();
  if (!modelAnimator)
    if (platform::GameObject* model = self.child(0)) modelAnimator = model->getComponent<platform::Animator>();
  if (!growthBar)
    if (platform::GameObject* bar = self.child(2))
      if (platform::GameObject* s = bar->child(0)) growthBar = s->getComponent<platform::Slider>();
  visual_ = self.getComponentInChildren<platform::Visual>(true);
  // More than the 60 seconds used without a barn, so such a plot is ripe in its first update.
  timer = 70;
  if (growthBar) growthBar->maxValue = ripenSeconds();
  showGrowthBar(false);
  spritePath = "bugday/bugday" + std::to_string(game().random().range(1, 6));
}

void WheatPlot::update() {
  const float dt = time().deltaTime;
  if (isGrowing) {
    sinceBarUpdate += dt;
    timer += dt;
    if (sinceBarUpdate > 1.0f) {
      if (growthBar) growthBar->setValue(timer);
      sinceBarUpdate = 0;
    }
    if (growthBar && !growthBar->gameObject().activeSelf()) {
      growthBar->maxValue = ripenSeconds();
      showGrowthBar(true);
    }
  }
  if (ripenSeconds() < timer) {
    bales = kRipeBales;
    // Reset in the same step, or the check above would pass again next frame and queue the plot
    // twice.
    timer = 0;
    isGrowing = false;
    if (modelAnimator) modelAnimator->setBool("kes", false);
    if (fieldManager) fieldManager->addRipePlot(this);
    showGrowthBar(false);
  }
  if (bales <= 0) {
    isGrowing = true;
    beingCut = false;
  }
  if (visual_) visual_->amount = bales > 0 ? 1.0f : std::clamp(timer / ripenSeconds(), 0.0f, 1.0f);
}

void WheatPlot::startCut(Farmer* farmer) {
  if (modelAnimator) modelAnimator->setBool("kes", true);
  beingCut = true;
  startTask(cutSequence(farmer));
}

platform::Task WheatPlot::cutSequence(Farmer* farmer) {
  co_await platform::wait(cutSeconds());
  // Farmers live as long as their farm, as the plots do.
  farmer->headBack();
  // Copied before the count is cleared below, or the farmer would get none.
  farmer->balesInHand = bales;
  bales = 0;
}

}  // namespace bc
