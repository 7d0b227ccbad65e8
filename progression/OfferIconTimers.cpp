/*
 * Decides when the three offer icons appear. The timers live on the PageButtonLayer of the same
 * object; start gives them a head delay and hides the icons, and update advances them and shows an
 * icon once its own conditions hold. The saved switch is checked first and hides all three.
 */
#include "progression/OfferIconTimers.h"

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "ui/PageButtonLayer.h"

namespace bc {

// A save without the key counts as offers switched on.
bool OfferIconTimers::offersSwitchedOff(Game& game) {
  platform::SaveStore& s = game.save();
  return s.exists(keys::adsHidden) && s.loadInt(keys::adsHidden) != 0;
}

PageButtonLayer* OfferIconTimers::pages() { return gameObject().getComponent<PageButtonLayer>(); }

bool OfferIconTimers::shown(const std::string& path) {
  platform::GameObject* o = path.empty() ? nullptr : engine().findPath(path);
  return o && o->activeSelf();
}

void OfferIconTimers::show(const std::string& path, bool on) {
  if (platform::GameObject* o = path.empty() ? nullptr : engine().findPath(path)) o->setActive(on);
}

void OfferIconTimers::start() {
  PageButtonLayer* p = pages();
  if (!p) return;
  // Negative starts lengthen the first wait: the ship icon needs 40 + 105 = 145 counted seconds,
  // later ones 105.
  p->shipOfferTimer = kShipStart;
  p->speedOfferTimer = kSpeedStart;
  p->cashOfferTimer = kCashStart;
  offersHidden = offersSwitchedOff(game());
  show(p->shipIcon, false);
  show(p->speedIcon, false);
  show(p->cashIcon, false);
}

void OfferIconTimers::update() {
  PageButtonLayer* p = pages();
  if (!p || !p->page(PageButtonLayer::Page::Reward)) return;
  const float dt = time().deltaTime;
  settingsTimer += dt;
  if (settingsTimer > 1) {
    settingsTimer = 0;
    offersHidden = offersSwitchedOff(game());
  }
  if (offersHidden) {
    show(p->shipIcon, false);
    show(p->speedIcon, false);
    show(p->cashIcon, false);
    return;
  }
  const GameState& s = game().state();
  const bool guideDone = s.guideDone == 1;
  // Until the third visitor is served and the guide is done, the timers stand still.
  if (s.servedVisitorCount <= kServedBeforeOffers || !guideDone) return;
  const bool spinShown = shown(p->spinIcon);
  p->shipOfferTimer += dt;
  p->cashOfferTimer += dt;
  if (s.speedBoost == 1 && !spinShown) p->speedOfferTimer += dt;

  // The timer runs on while the icon is visible, so an icon hidden after more than 105 seconds
  // returns at once.
  if (p->shipOfferTimer > kShipEvery && !shown(p->shipIcon)) {
    show(p->shipIcon, true);
    p->shipOfferTimer = 0;
  }
  if (p->speedOfferTimer > kSpeedEvery && !spinShown && s.speedBoost == 1) {
    show(p->speedIcon, true);
    // Starting again from -100 makes the next wait 100 + 85 = 185 counted seconds.
    p->speedOfferTimer = kSpeedAfterShown;
  }
  // Unlike the speed timer, this one also counts during a boost, so the icon can appear as soon as
  // earningsBoost is back at 1.
  if (p->cashOfferTimer > kCashEvery && !shown(p->cashIcon) && s.earningsBoost == 1) {
    show(p->cashIcon, true);
    p->cashOfferTimer = 0;
  }
}

}  // namespace bc
