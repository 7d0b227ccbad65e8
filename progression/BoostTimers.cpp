/*
 * Drives both boosts from one update: the earnings boost is checked about once a second, the speed
 * boost is advanced by each frame's time. awake() restores the earnings boost before the first
 * refresh, so the countdown starts from what was restored.
 */
#include "progression/BoostTimers.h"

#include "platform/ui/Widgets.h"
#include "progression/EarningsBoost.h"
#include "progression/SpeedBoost.h"
#include "ui/PageButtonLayer.h"

namespace bc {

void BoostTimers::awake() {
  EarningsBoost::restore(game());
  showCountdown(earnCountdown, false);
  showCountdown(speedCountdown, false);
  refreshEarnings();
}

void BoostTimers::showCountdown(platform::Text* t, bool on) {
  if (!t) return;
  // The parent is switched so that whatever shares it goes with the text; a text without a parent
  // is switched itself.
  platform::GameObject* holder = t->gameObject().parent() ? t->gameObject().parent() : &t->gameObject();
  if (holder->activeSelf() != on) holder->setActive(on);
}

void BoostTimers::refreshEarnings() {
  // The countdown is the boost's own time left, so both end on the same second.
  if (!EarningsBoost::check(game())) {
    showCountdown(earnCountdown, false);
    return;
  }
  showCountdown(earnCountdown, true);
  // The dereference relies on check() having just passed.
  if (earnCountdown) earnCountdown->text = EarningsBoost::countdownText(*EarningsBoost::secondsLeft(game()));
}

void BoostTimers::update() {
  const float dt = time().deltaTime;
  secondTimer += dt;
  if (secondTimer > 1) {
    // The excess over a second is dropped, so checks come slightly more than a second apart.
    secondTimer = 0;
    if (game().state().earningsBoost > 1) refreshEarnings();
  }
  if (!SpeedBoost::running(game())) return;
  if (SpeedBoost::advance(game(), dt)) {
    showCountdown(speedCountdown, false);
    if (auto* pages = game().findObjectOfType<PageButtonLayer>()) pages->speedOfferTimer = kSpeedOfferPause;
    return;
  }
  showCountdown(speedCountdown, true);
  if (speedCountdown) speedCountdown->text = SpeedBoost::countdownText(SpeedBoost::secondsLeft(game()));
}

}  // namespace bc
