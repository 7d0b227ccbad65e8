/*
 * Sells wait-time steps, variety steps and workers for the station on show, and keeps prices,
 * texts, buttons and the milestone bar current. Enabling the panel clears the old state, then
 * openSequence reads the station and its saved counts over a few short waits. A purchase goes
 * through Checkout, whose callback changes the station, the shared panel values and the local
 * counts. Step counts stay in memory, marked by dirty_, until saveCounts writes them under
 * countsFor_, so that number must match the loaded counts.
 */
#include "stations/UpgradeStationCanvas.h"

#include <cstdio>
#include <string>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/OneOffGuideFlags.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalStation.h"

namespace bc {

namespace {

void show(platform::GameObject* o, bool on) {
  // Compares first, so the calls made each frame do not set a state the object already has.
  if (o && o->activeSelf() != on) o->setActive(on);
}

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void setInteractable(platform::Button* b, bool on) {
  if (b) b->interactable = on;
}

// A food capacity that a gem stone may have made fractional: whole values
// without decimals.
std::string capacityText(float v) {
  char buf[32];
  // %g drops trailing zeros and keeps up to six significant digits: 40.0 prints as 40 and 37.5 as
  // 37.5.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

// ---------------------------------------------------------------- rules

std::string UpgradeStationCanvas::priceText(double price) const {
  Game& g = const_cast<UpgradeStationCanvas*>(this)->game();
  return std::string(kCurrency) +
         ShortScaleText::formatAmount(price, 2, 1'000'000.0, NumberFormat::forLanguage(g.state().language));
}

UpgradeStationCanvasShared& UpgradeStationCanvas::shared() const {
  return const_cast<UpgradeStationCanvas*>(this)->game().shared<UpgradeStationCanvasShared>();
}

AnimalStation* UpgradeStationCanvas::station() const { return shownStation; }

void UpgradeStationCanvas::playSound(std::string_view clip) {
  if (SoundManager* s = game().sound()) s->EffectSound(clip);
}

// ---------------------------------------------------------------- opening

void UpgradeStationCanvas::onEnable() {
  // Counts left over from an opening that was cut short belong to their own
  // station: write them before this opening loads another one's.
  if (dirty_) saveCounts();
  // With zero here saveCounts returns at once, so nothing is written until openSequence has loaded
  // the new station's counts.
  countsFor_ = 0;
  shownStation = nullptr;
  sinceTextRefresh = 0;
  warningOn_ = false;
  // Each station starts from the panel's own band, not the last station's.
  milestoneBandWidth = kStartBandWidth;
  if (ui.anim) ui.anim->setBool("close", false);
  show(ui.purchaseEffect, false);
  fillFixedTexts();
  show(ui.upgradePage, true);
  show(ui.addonPage, false);
  if (AnimalStation* st = shared().shownStation.get())
    if (ui.animalPicture) ui.animalPicture->sprite = "Animalicons/" + st->animalKind;
  startTask(openSequence());
}

platform::Task UpgradeStationCanvas::openSequence() {
  // The station fills the shared values after showing the panel; read them
  // from the next frame on.
  co_await platform::wait(0.01f);
  UpgradeStationCanvasShared& sh = shared();
  AnimalStation* st = sh.shownStation.get();
  // Without a station countsFor_ stays zero and the panel remains idle.
  if (!st) co_return;
  shownStation = st;
  const std::int32_t n = sh.shownStationNumber != 0 ? sh.shownStationNumber : st->stationNumber;
  platform::SaveStore& save = game().save();
  auto loadOr = [&](const std::string& k, std::int32_t fallback) {
    // A key not yet saved means a first visit: row 1, first milestone at 20 steps and no steps
    // bought.
    return save.exists(k) ? SavedCount::load(game(), k, 0, SavedCount::kMaxLevel) : fallback;
  };
  milestoneRow = loadOr(keys::stationMilestoneRow(n), 1);
  nextMilestoneAt = loadOr(keys::stationNextMilestoneAt(n), 20);
  sh.shownUpgradeTotal = loadOr(keys::stationUpgradeTotal(n), sh.shownUpgradeTotal);
  updateBar();
  setText(ui.nextMilestone, std::to_string(nextMilestoneAt) + " " + game().lang().Get("upgisletmelevel"));

  co_await platform::wait(0.01f);
  waitTimeSteps = loadOr(keys::stationWaitTimeSteps(n), 0);
  varietySteps = loadOr(keys::stationVarietySteps(n), 0);
  varietyMilestoneRow = loadOr(keys::stationVarietyMilestoneRow(n), 1);
  // The total is rebuilt from the two counts and replaces the saved one read above, so the
  // milestone check and the bar work from the same sum.
  sh.shownUpgradeTotal = waitTimeSteps + varietySteps;
  // Set only once the counts are in. A save during the waits above finds zero and writes nothing,
  // instead of putting the last station's counts under this number.
  countsFor_ = n;
  // The result is not needed here; the call comes ahead of the pricing, which reads
  // unflooredProcessSeconds.
  st->currentProcessSeconds();
  // Prices at once, so nothing can be bought at a stale price in between.
  refreshPrices();

  co_await platform::wait(0.01f);
  refreshTexts();
  Lang& lang = game().lang();
  setText(ui.stationName, sh.shownStationName.empty() ? st->displayName : sh.shownStationName);
  setText(ui.hireStep, "+1 " + lang.Get("upgmanagerhiremini"));
  setText(ui.waitTimeStep, "+0.01/" + lang.Get("saniyekisaltma"));
  setText(ui.varietyStep, lang.Get("upgisletmeupgtext"));
  setText(ui.hireTitle, lang.Get("upgcalisantitle"));
  setText(ui.varietyTitle, lang.Get("upgcesitliliktitle"));
  setText(ui.waitTimeTitle, lang.Get("upgegitimtitle"));
  // Set again because onEnable may have run before the shared station was filled in.
  if (ui.animalPicture) ui.animalPicture->sprite = "Animalicons/" + st->animalKind;
}

// These texts depend on the language alone, so they can be filled before a station is known.
// Filling them at each opening picks up a language changed in between.
void UpgradeStationCanvas::fillFixedTexts() {
  Lang& lang = game().lang();
  setText(ui.waitTimeSub, lang.Get("upgbolgebeklemesub"));
  setText(ui.varietySub, lang.Get("upgbolgecesitliliksub"));
  setText(ui.hireSub, lang.Get("upghiresubtitle"));
  setText(ui.upgradePageTab, lang.Get("merkezupgrades"));
  setText(ui.addonPageTab, lang.Get("Eklenti"));
  setText(ui.animalChangeQuestion, lang.Get("hayvandegisimareusure"));
  setText(ui.gemStoneQuestion, lang.Get("taseklemeareusure"));
  setText(ui.yesText, lang.Get("yes"));
}

// ---------------------------------------------------------------- texts

void UpgradeStationCanvas::refreshPrices() {
  refreshWaitTimePrice();
  refreshVarietyPrice();
  refreshWorkerPrice();
}

// Prices the next step from the steps already counted. The price is still computed at the duration
// floor, where only the label changes to kMax; buyWaitTimeStep therefore checks the duration
// itself.
void UpgradeStationCanvas::refreshWaitTimePrice() {
  AnimalStation* st = station();
  if (!st || !ready()) return;
  nextWaitTimePrice = StationEconomy::stepPrice(
      {shared().shownWaitTimeBasePrice, stepPriceFactor, waitTimeSteps, varietyMilestoneRow, countsFor_});
  if (st->unflooredProcessSeconds <= kMinProcessSeconds) {
    setText(ui.waitTimePrice, kMax);
    setInteractable(ui.waitTimeButton, false);
  } else {
    setText(ui.waitTimePrice, priceText(nextWaitTimePrice));
  }
}

void UpgradeStationCanvas::refreshVarietyPrice() {
  if (!station() || !ready()) return;
  nextVarietyPrice = StationEconomy::stepPrice(
      {shared().shownVarietyBasePrice, stepPriceFactor, varietySteps, varietyMilestoneRow, countsFor_});
  // At or above, not equal: milestones add free variety steps, which can carry the count past the
  // maximum.
  if (varietySteps >= kMaxVarietySteps) {
    setText(ui.varietyPrice, kMax);
    setInteractable(ui.varietyButton, false);
  } else {
    setText(ui.varietyPrice, priceText(nextVarietyPrice));
  }
}

void UpgradeStationCanvas::refreshWorkerPrice() {
  if (!station() || !ready()) return;
  const UpgradeStationCanvasShared& sh = shared();
  // The count comes from the shared values, which hireWorker raises, so this has to run again
  // after each hire.
  nextWorkerPrice = StationEconomy::workerPrice(sh.shownWorkerBasePrice, sh.workerCount);
  if (sh.workerCount >= kMaxWorkers) {
    setText(ui.hirePrice, kMax);
    setInteractable(ui.hireButton, false);
  } else {
    setText(ui.hirePrice, priceText(nextWorkerPrice));
  }
}

// Rewrites the texts that follow purchases and the station's state. The speed is divided by
// gemSpeedTerm unless that is zero: 3.0 seconds with a term of 1.5 shows as 2.00.
void UpgradeStationCanvas::refreshTexts() {
  AnimalStation* st = station();
  if (!st || !ready()) return;
  UpgradeStationCanvasShared& sh = shared();
  Lang& lang = game().lang();
  const NumberFormat format = NumberFormat::forLanguage(game().state().language);

  // Only the worker's price: the step prices move with their own purchases
  // and with an opening of the panel.
  refreshWorkerPrice();
  setText(ui.level, std::to_string(sh.shownUpgradeTotal));
  setText(ui.earnings, lang.Get("upgisletmebilet") + " : " + kCurrency + "<color=#60FFD8><b>" +
                           ShortScaleText::formatAmount(st->earningsPerService(), 2, 1'000'000.0, format) +
                           "</b></color>");
  // Two decimals in the player's own decimal separator.
  const float perSecond = st->gemSpeedTerm != 0 ? sh.shownProcessSeconds / st->gemSpeedTerm : sh.shownProcessSeconds;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(perSecond));
  std::string speed = buf;
  if (auto dot = speed.find('.'); dot != std::string::npos) speed.replace(dot, 1, format.decimalSeparator());
  setText(ui.speed, lang.Get("upgisletmehiz") + " : " + kCurrency + "<color=#FF8732><b>" + speed + "/s</b></color>");
  setText(ui.workers, lang.Get("upgmanagerhire") + " : " + kCurrency + "<color=#FFC790><b>" +
                          std::to_string(sh.workerCount) + "/3</b></color>");
  updateFoodText();
  setText(ui.milestoneReward, "+" + std::to_string(StationEconomy::nextMilestoneReward(st->milestonesPassed)));
  setText(ui.nextMilestone, std::to_string(nextMilestoneAt) + " " + lang.Get("upgisletmelevel"));
  updateBar();
}

// Kept apart from refreshTexts because update() calls it each frame to follow the food stock. The
// capacity includes the gem factor: 30 with a factor of 1.25 shows as 37.5.
void UpgradeStationCanvas::updateFoodText() {
  AnimalStation* st = station();
  if (!st) return;
  setText(ui.food, game().lang().Get("Saman") + " : " + kCurrency + "<color=#FEF28F><b>" + std::to_string(st->foodStock) +
                       "/" + capacityText(st->gemFoodFactor * static_cast<float>(st->foodCapacity)) + "</b></color>");
}

// Shows progress within the current band, not from zero. With a band of 25 and the next milestone
// at 45, 30 steps give 25 + 30 - 45 = 10 out of 25.
void UpgradeStationCanvas::updateBar() {
  if (!ui.milestoneBar) return;
  ui.milestoneBar->minValue = 0;
  ui.milestoneBar->maxValue = static_cast<float>(milestoneBandWidth);
  // Sets the value without raising the bar's change event, as no player moved it.
  ui.milestoneBar->setValueWithoutNotify(
      static_cast<float>(milestoneBandWidth + waitTimeSteps + varietySteps - nextMilestoneAt));
}

// ---------------------------------------------------------------- frame

void UpgradeStationCanvas::update() {
  if (!ready() || !station()) return;
  // A row reached in milestoneCheck gets its own width here. The current width goes in along with
  // the row, so a value left over from another station must not reach this call.
  milestoneBandWidth = StationEconomy::milestoneBand(milestoneRow, milestoneBandWidth);
  updateButtons();
  updateFoodText();
  updateWarning();
  sinceTextRefresh += time().deltaTime;
  // Texts such as the earnings can change without a purchase here, so they are rewritten about
  // every three seconds instead of each frame.
  if (sinceTextRefresh > 3.0f) {
    sinceTextRefresh = 0;
    refreshTexts();
  }
}

// Compares the balance with the prices last computed, so a refresh must come before this after a
// purchase. Callers have already checked that a station is set.
void UpgradeStationCanvas::updateButtons() {
  AnimalStation* st = station();
  const double balance = game().state().money();
  const UpgradeStationCanvasShared& sh = shared();

  const bool varietyBuyable = nextVarietyPrice <= balance && varietySteps < kMaxVarietySteps;
  setInteractable(ui.varietyButton, varietyBuyable);
  // The effect shown by afterStep goes off again once the next variety step cannot be bought, even
  // if the last purchase was a wait-time step.
  if (!varietyBuyable) {
    show(ui.purchaseEffect, false);
    if (varietySteps >= kMaxVarietySteps) setText(ui.varietyPrice, kMax);
  }
  setInteractable(ui.waitTimeButton, nextWaitTimePrice <= balance && st->unflooredProcessSeconds > kMinProcessSeconds);
  if (st->unflooredProcessSeconds <= kMinProcessSeconds) setText(ui.waitTimePrice, kMax);
  setInteractable(ui.hireButton, nextWorkerPrice <= balance && sh.workerCount < kMaxWorkers);
  if (sh.workerCount >= kMaxWorkers) setText(ui.hirePrice, kMax);
}

void UpgradeStationCanvas::updateWarning() {
  platform::GameObject* w = ui.noFoodWarning;
  if (!w) return;
  if (station()->foodStock > 0) {
    show(w, false);
    warningOn_ = false;
    return;
  }
  // Flips on each call, so with no food the warning is shown in one frame and hidden in the next.
  // The rotation is reset on the way out so that it reappears upright.
  warningOn_ = !warningOn_;
  if (!warningOn_) w->setLocalRotation(platform::Quat());
  show(w, warningOn_);
}

// ---------------------------------------------------------------- buying

void UpgradeStationCanvas::buyWaitTimeStep() {
  AnimalStation* st = station();
  if (!ready() || !st) return;
  st->currentProcessSeconds();
  // Kept in a local because refreshWaitTimePrice replaces nextWaitTimePrice inside the callback.
  const double price = nextWaitTimePrice;
  // A price equal to the balance is accepted. The negated comparison also refuses a price that is
  // not a number, which a plain greater-than test would let through.
  if (!(price <= game().state().money()) || !(st->unflooredProcessSeconds > kMinProcessSeconds)) return;
  // The money, the station's step and any milestone it passes share one commit.
  Checkout(game()).pay({Purchase::StationWaitTime, price, st->stationNumber}, [&] {
    st->applyWaitTimeStep();
    UpgradeStationCanvasShared& sh = shared();
    sh.shownProcessSeconds = st->currentProcessSeconds();
    sh.shownBaseProcessSeconds = st->processSeconds;
    ++waitTimeSteps;
    // The counts are only marked here. saveCounts writes them after release, on closing or hiding,
    // or on pause or quit, so a long hold does not save them at each step.
    dirty_ = true;
    // Comes after the count has gone up, so the price is that of the following step.
    refreshWaitTimePrice();
    afterStep();
  });
}

void UpgradeStationCanvas::buyVarietyStep() {
  AnimalStation* st = station();
  if (!ready() || !st) return;
  const double price = nextVarietyPrice;
  // Leaves room for one more step, so a purchase starts below the maximum; a milestone it reaches
  // may still add its free step on top.
  if (!(price <= game().state().money()) || varietySteps > kMaxVarietySteps - 1) return;
  Checkout(game()).pay({Purchase::StationVariety, price, st->stationNumber}, [&] {
    st->applyVarietyStep(1);
    shared().shownVarietyFactor = st->varietyFactor;
    ++varietySteps;
    dirty_ = true;
    // Priced before the milestone check: its free count reaches the price
    // only at the next variety step or when the panel opens again.
    refreshVarietyPrice();
    afterStep();
  });
}

// Shared end of both step purchases, run inside the Checkout callback. The total must be updated
// first because milestoneCheck compares it with the next milestone, and the texts come last so
// they show what a milestone changed.
void UpgradeStationCanvas::afterStep() {
  shared().shownUpgradeTotal = waitTimeSteps + varietySteps;
  updateBar();
  show(ui.purchaseEffect, true);
  milestoneCheck();
  playSound(SoundManager::cashSpendClip);
  refreshTexts();
  // The buttons follow the money left at once, not only next frame.
  updateButtons();
}

// Passes at most one milestone per purchase. With the next milestone at 20 and a band of 20, the
// twentieth step moves to the next row, sets the next milestone to 40 and adds a free step,
// leaving the total at 21.
void UpgradeStationCanvas::milestoneCheck() {
  UpgradeStationCanvasShared& sh = shared();
  if (sh.shownUpgradeTotal < nextMilestoneAt) return;
  platform::SaveStore& save = game().save();
  // The band of the row just finished, as the frame step sets it, so that
  // several steps within one frame still find the right width.
  milestoneBandWidth = StationEconomy::milestoneBand(milestoneRow, milestoneBandWidth);
  ++milestoneRow;
  save.saveInt(keys::stationMilestoneRow(countsFor_), milestoneRow);
  // nextMilestoneAt still holds the milestone just reached, so the sum is the following one.
  save.saveInt(keys::stationNextMilestoneAt(countsFor_), milestoneBandWidth + nextMilestoneAt);
  station()->applyMilestone(milestoneRow);
  sh.shownMilestoneEarnings = station()->milestoneEarnings;
  // A free count: towards the next milestone and the variety price only.
  ++varietySteps;
  sh.shownUpgradeTotal = waitTimeSteps + varietySteps;
  // Read back from the store, so the field and the saved value agree.
  nextMilestoneAt = save.loadInt(keys::stationNextMilestoneAt(countsFor_));
  setText(ui.nextMilestone, std::to_string(nextMilestoneAt) + " " + game().lang().Get("upgisletmelevel"));
  updateBar();
}

// Hiring leaves the step counts and dirty_ alone: the worker count is saved inside the payment
// itself, and the upgrade total does not move.
void UpgradeStationCanvas::hireWorker() {
  AnimalStation* st = station();
  if (!ready() || !st) return;
  UpgradeStationCanvasShared& sh = shared();
  if (!(nextWorkerPrice <= game().state().money()) || sh.workerCount > kMaxWorkers - 1) return;
  Checkout(game()).pay({Purchase::StationWorker, nextWorkerPrice, st->stationNumber}, [&] {
    ++sh.workerCount;
    st->addWorker();
    game().save().saveInt(keys::stationWorkers(countsFor_), sh.workerCount);
    playSound(SoundManager::cashSpendClip);
  });
  // Recomputes the next worker's price, which updateButtons then compares with the reduced
  // balance; the other order would judge the button by the old price.
  refreshTexts();
  updateButtons();
}

// ---------------------------------------------------------------- saving

void UpgradeStationCanvas::saveCounts() {
  // A delayed save can arrive after onDisable has cleared the number, and must not write under
  // station zero.
  if (countsFor_ == 0) return;
  // The counts price the next steps: they go to disk with the money they left.
  Checkout(game()).together([this] {
    platform::SaveStore& save = game().save();
    save.saveInt(keys::stationWaitTimeSteps(countsFor_), waitTimeSteps);
    save.saveInt(keys::stationVarietySteps(countsFor_), varietySteps);
    save.saveInt(keys::stationUpgradeTotal(countsFor_), waitTimeSteps + varietySteps);
    game().balances().saveReputation();
    game().balances().saveMoney();
  });
  // Cleared after the writes, so a later hide, pause or quit does not repeat them.
  dirty_ = false;
}

void UpgradeStationCanvas::saveCountsSoon() { startTask(saveLater()); }

platform::Task UpgradeStationCanvas::saveLater() {
  // Steps bought during this wait are included, because saveCounts reads the counts when it runs.
  co_await platform::wait(0.05f);
  saveCounts();
}

void UpgradeStationCanvas::onDisable() {
  // Hidden by anything but the closing step: the counts still go to disk.
  if (dirty_) saveCounts();
  // A hidden panel hears no pause or quit, so it sells nothing until shown again.
  countsFor_ = 0;
}

void UpgradeStationCanvas::onApplicationPause(bool paused) {
  if (paused && dirty_) saveCounts();
}

void UpgradeStationCanvas::onApplicationQuit() {
  if (dirty_) saveCounts();
}

// ---------------------------------------------------------------- closing and pages

void UpgradeStationCanvas::closePanel() {
  playSound(SoundManager::closeClip);
  if (ui.anim) ui.anim->setBool("close", true);
  startTask(closeSequence());
}

platform::Task UpgradeStationCanvas::closeSequence() {
  co_await platform::wait(0.05f);
  // Saved whether or not dirty_ is set, and before the wait below, so the counts do not depend on
  // the closing animation finishing.
  saveCounts();
  show(ui.purchaseEffect, false);
  // The task chain keeps the most variety upgrades made at any one station.
  GameState& s = game().state();
  // The compared count includes the free steps from milestones. The zero check skips a panel that
  // never finished loading, whose varietySteps may belong to an earlier station.
  if (countsFor_ != 0 && varietySteps > s.highestVarietyUpgradeCount) {
    s.highestVarietyUpgradeCount = varietySteps;
    game().save().saveInt(keys::highestVarietyUpgradeCount, s.highestVarietyUpgradeCount);
  }
  // Gives the closing animation started in closePanel time to play before the object is hidden.
  co_await platform::wait(0.2f);
  game().panels().close(&gameObject());
  // Closing through the panel owner also ends the camera's zone focus.
  gameObject().setActive(false);
}

void UpgradeStationCanvas::openUpgradePage() {
  show(ui.upgradePage, true);
  show(ui.addonPage, false);
  playSound(SoundManager::clickClip);
}

void UpgradeStationCanvas::openAddonPage() {
  show(ui.upgradePage, false);
  show(ui.addonPage, true);
  playSound(SoundManager::clickClip);
  // Opening this page advances the guide with 2; the gem tab on it does so with 3.
  game().shared<OneOffGuideFlags>().advanceStone(2);
}

}  // namespace bc
