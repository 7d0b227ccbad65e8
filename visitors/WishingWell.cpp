#include "visitors/WishingWell.h"

#include "core/Checkout.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "ui/CameraHandler.h"
#include "ui/InfoLineStack.h"

namespace bc {

void WishingWell::awake() {
  // The glow is the well's first child; every coin thrown on this farm
  // lights this well's glow.
  auto& sh = game().shared<WishingWellShared>();
  platform::GameObject* glow = gameObject().child(0);
  sh.glow = glow;
  sh.glowAnimator = glow ? glow->getComponent<platform::Animator>() : nullptr;
}

void WishingWell::coinThrown(Game& game) {
  auto& sh = game.shared<WishingWellShared>();
  sh.moneyWaiting += coinValue(game.state().earningsTally);
  if (platform::Animator* glow = sh.glowAnimator.get()) glow->play("Base Layer.HavuzParlamaGold");
}

void WishingWell::update() {
  if (cashMarker && !cashMarker->activeSelf() && game().shared<WishingWellShared>().moneyWaiting > kShowAbove)
    cashMarker->setActive(true);
}

void WishingWell::onTap() { startTask(tapped()); }

platform::Task WishingWell::tapped() {
  // As for the other buildings: a short wait so a drag that ends here is
  // seen as a drag, then the usual guard of taps on the farm.
  co_await platform::wait(0.05f);
  auto& sh = game().shared<WishingWellShared>();
  if (sh.moneyWaiting <= kShowAbove || !CameraHandler::tapAccepted(game())) co_return;
  CameraHandler::tapTaken(game());
  const double amount = sh.moneyWaiting;
  sh.moneyWaiting = 0;
  Checkout(game()).grant(amount, Income::Counted);
  InfoLineStack::showInfo(game(), InfoLineStack::moneyLine(game(), amount), 1);
  if (pickUpEffect) pickUpEffect->play();
  if (cashMarker) cashMarker->setActive(false);
  if (clickAnimator) clickAnimator->play("Base Layer.HavuzClickPivotAnim");
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::cashEarnedClip);
}

}  // namespace bc
