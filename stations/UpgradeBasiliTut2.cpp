/*
 * Turns presses on an upgrade button into purchases from the panel. Bas starts a hold, update()
 * buys through step() while basili is set, and Birak ends the hold and starts the delayed save;
 * Tikla covers a tap too short for the hold to have bought anything. pendingSave_ marks a write
 * still owed, which hiding, pausing or quitting carries out at once.
 */
#include "stations/UpgradeBasiliTut2.h"

#include <string>

#include "platform/ui/Widgets.h"
#include "stations/UpgradeStationCanvas.h"

namespace bc {

std::string UpgradeBasiliTut2::effectPath(std::int32_t k) { return "Spawn/UpgEffect/Eff" + std::to_string(k); }

platform::Button* UpgradeBasiliTut2::button() const { return gameObject().getComponent<platform::Button>(); }

void UpgradeBasiliTut2::awake() {
  if (platform::Button* b = button()) {
    b->downListeners.push_back([this] { Bas(); });
    b->upListeners.push_back([this] { Birak(); });
    b->clickListeners.push_back([this] { Tikla(); });
  }
}

void UpgradeBasiliTut2::onEnable() {
  basili = false;
  basiliTimer = 0;
  adimTimer = 0;
}

void UpgradeBasiliTut2::Bas() {
  basili = true;
  holdSteps_ = 0;
}

void UpgradeBasiliTut2::Birak() {
  // update() may already have ended the hold when the page closed, so a later pointer-up must not
  // start a second save.
  if (!basili) return;
  basili = false;
  pendingSave_ = true;
  startTask(releaseSave());
}

void UpgradeBasiliTut2::Tikla() {
  // Birak leaves holdSteps_ standing, so the click that follows a hold which bought steps adds no
  // extra one.
  if (holdSteps_ > 0) return;
  if (step()) pendingSave_ = true;
}

platform::Task UpgradeBasiliTut2::releaseSave() {
  co_await platform::wait(0.05f);
  if (_panel) _panel->saveCountsSoon();
  pendingSave_ = false;
}

bool UpgradeBasiliTut2::step() {
  if (!_panel) return false;
  // Success is read from the sum of both counts, since a purchase can be refused inside the panel;
  // a milestone may raise the sum by two.
  const std::int32_t before = _panel->bolgeBeklemeupgkac + _panel->bolgeCesitlilikupgkac;
  if (adim == Adim::Bekleme)
    _panel->bolgeBeklemeUpgYap();
  else
    _panel->bolgeCesitlilikUpgYap();
  return _panel->bolgeBeklemeupgkac + _panel->bolgeCesitlilikupgkac > before;
}

void UpgradeBasiliTut2::update() {
  // Without a panel in front of the zone the hold has nothing to buy.
  if (basili && !game().state().PageAcildi) Birak();
  if (!basili) {
    basiliTimer = 0;
    adimTimer = 0;
    return;
  }
  if (game().state().GuideDone != 1) return;
  basiliTimer += time().deltaTime;
  if (basiliTimer <= kIlkBekleme) return;
  adimTimer += time().deltaTime;
  if (adimTimer <= kAralik) return;
  // Cleared before the purchase, so a refused step also waits a full interval before the next try.
  adimTimer = 0;
  if (!step()) return;
  ++holdSteps_;
  ++alinanAdim;
  pendingSave_ = true;
  platform::Button* b = button();
  if (alinanAdim % kEfektAdimi == 0 && b && b->interactable) burst();
}

void UpgradeBasiliTut2::burst() {
  platform::GameObject* parent = _effectLayer ? _effectLayer : gameObject().parent();
  platform::GameObject* eff = engine().resources().instantiate(engine(), effectPath(effNo), parent);
  effNo = effNo % 6 + 1;
  if (!eff) return;
  eff->setPosition(gameObject().position());
  eff->setLocalScale({kEfektOlcek, kEfektOlcek, kEfektOlcek});
  eff->setLocalRotation(platform::Quat::euler(-90, 0, 0));
}

void UpgradeBasiliTut2::saveNow() {
  if (_panel && _panel->unsavedCounts()) _panel->saveCounts();
  pendingSave_ = false;
}

void UpgradeBasiliTut2::onDisable() {
  // A hidden button ends its hold; its release save would never run.
  basili = false;
  if (pendingSave_) saveNow();
}

void UpgradeBasiliTut2::onApplicationPause(bool paused) {
  if (paused && (basili || pendingSave_)) saveNow();
}

void UpgradeBasiliTut2::onApplicationQuit() {
  if (basili || pendingSave_) saveNow();
}

}  // namespace bc
