/*
 * Carries a monument from purchase through opening to earning money from visitors and taking
 * upgrades. Buying only marks it as bought; openStation opens it later, and start restores
 * whichever stage the save holds. While it is open, each frame takes the visitors brought to its
 * tour stop and pays for those not yet credited. The waiting time is kept both here and on the
 * stop, so code that changes it must pass it on to the stop.
 */
#include "stations/Monument.h"

#include <algorithm>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/IntegerPower.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "ui/CameraHandler.h"
#include "visitors/GuidedTourStop.h"

namespace bc {

double Monument::price() {
  // Age 0 is a save from before ages were written: priced as the first.
  const std::int32_t age = std::max<std::int32_t>(1, game().save().loadInt(keys::currentAge));
  // A base price of 500 costs 1500 in age 3, and 500 in age 0 or 1.
  return basePrice * static_cast<double>(age);
}

double Monument::perVisitorEarnings(double base, std::int32_t variety, double milestone) {
  // Milestone earnings are added after the growth, so a later variety step raises only the base
  // part.
  return base * IntegerPower::raise(static_cast<double>(kVarietyGrowth), variety) + milestone;
}

double Monument::perVisitorEarnings() const { return perVisitorEarnings(baseEarnings, varietyLevel, milestoneEarnings); }

float Monument::waitAfterStep(float seconds) {
  // Float steps of 0.2 land a hair above the floor (1.0000002); that hair
  // would cost a whole step of its own, so it snaps to the floor.
  const float next = seconds - kWaitStep;
  // From 1.4 the steps give 1.2 and then 1.0. One more would give 0.8, which also returns the
  // floor, so extra steps change nothing.
  return next < kWaitFloor + 0.01f ? kWaitFloor : next;
}

GuidedTourStop* Monument::tourStop() const {
  platform::GameObject* o = gameObject().findChild(kStopName);
  return o ? o->getComponent<GuidedTourStop>() : nullptr;
}

void Monument::start() {
  platform::SaveStore& save = game().save();
  const std::int32_t k = keyNumber();
  // This holds for a monument not yet open; loadOpened replaces it with the saved value.
  waitSeconds = startWaitSeconds;
  bought = save.exists(keys::stationBought(k));
  if (bought && save.exists(keys::zoneUnlocked(k))) {
    // A save whose unlock mark came without the opening's values (written
    // apart by an older build) opens the monument again.
    if (!save.exists(keys::monumentWaitSeconds(k)) || !save.exists(keys::stationMilestoneEarnings(k)))
      Checkout(game()).together([&] { openStation(); });
    else
      loadOpened();
  }
  // The waiting area belongs to the stage between purchase and opening, while the locked site
  // stays until the opening.
  if (waitingArea) waitingArea->setActive(bought && !open);
  if (lockedSite) lockedSite->setActive(!open);
  if (coinEffect) coinEffect->setActive(false);
  if (GuidedTourStop* stop = tourStop()) stop->waitSeconds = waitSeconds;
}

// Restores the fields without going through openStation, so the count of opened monuments is not
// raised again on each load.
void Monument::loadOpened() {
  platform::SaveStore& save = game().save();
  const std::int32_t k = keyNumber();
  open = true;
  gameObject().setName(openName());
  // Saved values below the allowed range are lifted to it: the wait to its floor, the variety to
  // 0.
  waitSeconds = std::max(kWaitFloor, save.loadFloat(keys::monumentWaitSeconds(k)));
  varietyLevel = std::max(0, save.loadInt(keys::monumentVariety(k)));
  milestoneMultiplier = save.loadInt(keys::stationMilestoneMultiplier(k));
  upgradeTotal = save.loadInt(keys::stationUpgradeTotal(k));
  milestoneEarnings = moneyFromText(save.loadText(keys::stationMilestoneEarnings(k)));
}

bool Monument::buy() {
  if (bought) return false;
  // Success means bought, not open: markBought shows the waiting area, and earning starts only
  // after openStation.
  return Checkout(game()).pay({Purchase::Monument, price(), keyNumber()}, [&] { markBought(); });
}

void Monument::markBought() {
  bought = true;
  game().save().saveInt(keys::stationBought(keyNumber()), 1);
  if (waitingArea) waitingArea->setActive(true);
}

// Expects waitSeconds to be set already, as it saves that field. The other values repeat what
// openStation puts in the fields. The wait and milestone earnings keys also tell start that these
// values were written.
void Monument::writeOpeningValues() {
  platform::SaveStore& save = game().save();
  const std::int32_t k = keyNumber();
  save.saveInt(keys::monumentVariety(k), 0);
  save.saveFloat(keys::monumentWaitSeconds(k), waitSeconds);
  save.saveInt(keys::monumentVarietySteps(k), 1);
  save.saveInt(keys::monumentWaitSteps(k), 1);
  save.saveInt(keys::monumentWaitMilestoneRow(k), 1);
  save.saveInt(keys::monumentVarietyMilestoneRow(k), 1);
  save.saveInt(keys::stationMilestoneRow(k), 1);
  save.saveText(keys::stationMilestoneEarnings(k), "0");
  save.saveInt(keys::stationMilestoneMultiplier(k), 2);
  save.saveInt(keys::stationUpgradeTotal(k), 1);
}

void Monument::openStation() {
  // A second call must not raise the opened count or reset the upgrades.
  if (open) return;
  // The opening's values and the open count land in one commit, with the
  // unlock mark when the timer calls this inside its own.
  Checkout(game()).together([&] {
    open = true;
    gameObject().setName(openName());
    waitSeconds = startWaitSeconds;
    varietyLevel = 0;
    milestoneEarnings = 0;
    milestoneMultiplier = 2;
    upgradeTotal = 1;
    writeOpeningValues();
    GameState& s = game().state();
    // The count is built on the saved number, not on the one in the game state, and then put in
    // both.
    s.openedMonumentCount = game().save().loadInt(keys::openedMonumentCount) + 1;
    game().save().saveInt(keys::openedMonumentCount, s.openedMonumentCount);
  });
  if (waitingArea) waitingArea->setActive(false);
  if (lockedSite) lockedSite->setActive(false);
  if (GuidedTourStop* stop = tourStop()) stop->waitSeconds = waitSeconds;
}

void Monument::applyWaitStep() {
  waitSeconds = waitAfterStep(waitSeconds);
  game().save().saveFloat(keys::monumentWaitSeconds(keyNumber()), waitSeconds);
  // The stop holds its own copy, which would otherwise keep the old wait.
  if (GuidedTourStop* stop = tourStop()) stop->waitSeconds = waitSeconds;
}

void Monument::applyVarietyStep() {
  // No earnings need updating here, because perVisitorEarnings reads the level at each credit.
  ++varietyLevel;
  game().save().saveInt(keys::monumentVariety(keyNumber()), varietyLevel);
}

void Monument::applyMilestone(std::int32_t row) {
  // Milestones build on each other. With base 100 and variety 0, row 1 doubles 100 to 200, so a
  // visitor brings 300. Row 2 then multiplies that 300 by 4 to 1200, so a visitor brings 1300.
  const std::int32_t m = 2 * row;
  milestoneEarnings = (baseEarnings * IntegerPower::raise(static_cast<double>(kVarietyGrowth), varietyLevel) +
                       milestoneEarnings) *
                      static_cast<double>(m);
  milestoneMultiplier = m;
  saveMilestone();
}

void Monument::saveMilestone() {
  platform::SaveStore& save = game().save();
  // Written as text in the form that loadOpened reads back with moneyFromText.
  save.saveText(keys::stationMilestoneEarnings(keyNumber()), moneyToText(milestoneEarnings));
  save.saveInt(keys::stationMilestoneMultiplier(keyNumber()), milestoneMultiplier);
}

void Monument::update() {
  if (!open) return;
  if (GuidedTourStop* stop = tourStop()) {
    // Guides add to the stop; the monument takes what they added since.
    visitorsIn += stop->visitorsBrought;
    // Cleared once taken, or the same visitors would be added again on the next frame.
    stop->visitorsBrought = 0;
  }
  creditVisitors();
}

void Monument::creditVisitors() {
  if (visitorsIn <= visitorsCredited) return;
  // Only the difference is paid: with 12 in and 9 credited, three visitors earn, at the present
  // rate.
  const std::int32_t fresh = visitorsIn - visitorsCredited;
  const double amount = perVisitorEarnings() * static_cast<double>(fresh);
  Checkout(game()).grant(amount, Income::Counted);
  visitorsCredited = visitorsIn;
  showCoinEffect();
}

void Monument::showCoinEffect() {
  if (!coinEffect) return;
  coinEffect->setActive(true);
  startTask(hideCoinEffect());
}

platform::Task Monument::hideCoinEffect() {
  co_await platform::wait(1.0f);
  // The effect is checked again because the field may have changed during the wait.
  if (coinEffect) coinEffect->setActive(false);
}

void Monument::onTap() { startTask(tapSequence()); }

platform::Task Monument::tapSequence() {
  co_await platform::wait(0.03f);
  Game& g = game();
  if (!CameraHandler::tapAccepted(g)) co_return;
  // A bought monument behind its timer has nothing to open.
  platform::GameObject* panel = open ? upgradePanel : bought ? nullptr : buyBox;
  // The tap is marked as taken only after the panel owner agrees to open the panel, so a refused
  // one leaves the tap unclaimed.
  if (!panel || !g.panels().open(panel)) co_return;
  CameraHandler::tapTaken(g);
  if (open) {
    showUpgradePanel();
    // The view the stations' panels take of their zones: 18 up, a little south.
    const platform::Vec3 at = gameObject().position();
    // For a monument at z 10 the focus point is at height 18 and z 6.
    if (CameraHandler* cam = CameraHandler::of(g)) cam->focusZone({at.x, 18.0f, at.z - 4.0f});
  } else {
    panel->setActive(true);
  }
  if (SoundManager* snd = g.sound()) snd->EffectSound(SoundManager::clickClip);
}

void Monument::showUpgradePanel() {
  if (upgradePanel) upgradePanel->setActive(true);
}

}  // namespace bc
