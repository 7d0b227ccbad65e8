/*
 * Runs the VIP's clock and its tap: update() shows the figure and sets ready once the clock passes
 * its limit, and onTap() tests the same conditions again, stores the drawn reward in the shared
 * record, hides the figure and winds the clock back.
 */
#include "visitors/VipVisitor.h"

#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/Collider.h"
#include "ui/CameraHandler.h"

namespace bc {

void VipVisitor::start() { show(false); }

void VipVisitor::show(bool shown) {
  if (figure) figure->setActive(shown);
  if (collider) collider->setEnabled(shown);
}

void VipVisitor::update() {
  if (game().state().guideDone != 1) return;
  timer += time().deltaTime;
  if (timer <= kArrivalSeconds) return;
  timer = 0;
  // No reward panel on this farm yet, or the reward offers switched off in
  // the settings (Adsclose): the VIP keeps its clock but stays away.
  if (!rewardPanel || offersSwitchedOff()) {
    show(false);
    ready = false;
    return;
  }
  show(true);
  ready = true;
}

bool VipVisitor::offersSwitchedOff() const {
  const platform::SaveStore& save = game().save();
  return save.exists(keys::adsHidden) && save.loadInt(keys::adsHidden) != 0;
}

void VipVisitor::onTap() {
  if (game().state().guideDone != 1 || !ready || !rewardPanel || offersSwitchedOff() ||
      !CameraHandler::tapAccepted(game()))
    return;
  // When the panel is refused, ready and the clock stay as they are, so the VIP remains and can be
  // tapped again.
  if (!game().panels().open(rewardPanel)) return;
  CameraHandler::tapTaken(game());
  auto& sh = game().shared<VipVisitorShared>();
  // The upper bound is exclusive, so this draws 1 to 4.
  sh.rewardNumber = engine().random().range(1, 5);
  sh.rewardKind = 2;
  ready = false;
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::clickClip);
  timer = kAfterTap;
  show(false);
  rewardPanel->setActive(true);
}

}  // namespace bc
