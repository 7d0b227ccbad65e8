/*
 * Sells upgrades for one open monument and shows its figures. onEnable() loads the step counts and
 * the milestone position under the monument's key number, and update() then switches the buttons
 * as the money changes. A purchase hands Checkout its price and an effect that changes the
 * monument, raises the count, saves the counts, checks the milestone and redraws, in that order.
 * The counts live in the panel, while the wait, the variety level and the earnings live in the
 * monument.
 */
#include "stations/MonumentPanel.h"

#include <cstdio>

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/Monument.h"
#include "stations/StationEconomy.h"

namespace bc {

namespace {

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

std::string amount(Game& g, double v) {
  return ShortScaleText::formatAmount(v, 2, 1'000'000.0, NumberFormat::forLanguage(g.state().language));
}

std::int32_t loadOr(platform::SaveStore& save, const std::string& key, std::int32_t fallback) {
  return save.exists(key) ? save.loadInt(key) : fallback;
}

}  // namespace

void MonumentPanel::onEnable() {
  if (!monument) return;
  platform::SaveStore& save = game().save();
  const std::int32_t k = monument->keyNumber();
  // A monument with no saved upgrades starts from counts of 1 and 1, with its first milestone at
  // 20.
  waitSteps = loadOr(save, keys::monumentWaitSteps(k), 1);
  varietySteps = loadOr(save, keys::monumentVarietySteps(k), 1);
  milestoneRow = loadOr(save, keys::stationMilestoneRow(k), 1);
  nextMilestoneAt = loadOr(save, keys::stationNextMilestoneAt(k), kFirstMilestoneAt);
  bandWidth = StationEconomy::milestoneBand(milestoneRow, kFirstMilestoneAt);
  refresh();
}

void MonumentPanel::update() {
  // The buttons follow the money as it comes in.
  if (ui.waitButton) ui.waitButton->interactable = monument && !monument->waitAtFloor() &&
                                                 waitStepPrice() <= game().state().money();
  if (ui.varietyButton) ui.varietyButton->interactable = varietyStepPrice() <= game().state().money();
}

double MonumentPanel::waitStepPrice() const {
  if (!monument) return 0;
  return StationEconomy::stepPrice({monument->waitStepBasePrice, stepPriceFactor, waitSteps, 1, monument->ordinal});
}

double MonumentPanel::varietyStepPrice() const {
  if (!monument) return 0;
  return StationEconomy::stepPrice(
      {monument->varietyStepBasePrice, stepPriceFactor, varietySteps, 1, monument->ordinal});
}

bool MonumentPanel::buyWaitStep() {
  if (!monument || !monument->open || monument->waitAtFloor()) return false;
  // The price is taken before the effect raises waitSteps, so the player pays for the step on
  // offer. The negated comparison below also refuses a price that is not a number.
  const double price = waitStepPrice();
  if (!(price <= game().state().money())) return false;
  return Checkout(game()).pay({Purchase::MonumentWaitTime, price, monument->keyNumber()}, [&] {
    monument->applyWaitStep();
    ++waitSteps;
    saveCounts();
    milestoneCheck();
    if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::cashSpendClip);
    refresh();
  });
}

bool MonumentPanel::buyVarietyStep() {
  if (!monument || !monument->open) return false;
  const double price = varietyStepPrice();
  if (!(price <= game().state().money())) return false;
  return Checkout(game()).pay({Purchase::MonumentVariety, price, monument->keyNumber()}, [&] {
    monument->applyVarietyStep();
    ++varietySteps;
    saveCounts();
    milestoneCheck();
    if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::cashSpendClip);
    refresh();
  });
}

// Has to run before milestoneCheck(), which compares the upgradeTotal set here. Both counts start
// at 1, so the first purchase makes the total 3.
void MonumentPanel::saveCounts() {
  platform::SaveStore& save = game().save();
  const std::int32_t k = monument->keyNumber();
  monument->upgradeTotal = waitSteps + varietySteps;
  save.saveInt(keys::monumentWaitSteps(k), waitSteps);
  save.saveInt(keys::monumentVarietySteps(k), varietySteps);
  save.saveInt(keys::stationUpgradeTotal(k), monument->upgradeTotal);
}

// Passes at most one milestone per call, which is enough because a purchase adds one to the total.
// From the starting total of 2, the first milestone at 20 is reached with the 18th purchase. The
// band is worked out for the row being left, then the row and the next threshold move on, and the
// monument is given the new row.
void MonumentPanel::milestoneCheck() {
  if (monument->upgradeTotal < nextMilestoneAt) return;
  platform::SaveStore& save = game().save();
  const std::int32_t k = monument->keyNumber();
  bandWidth = StationEconomy::milestoneBand(milestoneRow, bandWidth);
  ++milestoneRow;
  nextMilestoneAt += bandWidth;
  save.saveInt(keys::stationMilestoneRow(k), milestoneRow);
  save.saveInt(keys::stationNextMilestoneAt(k), nextMilestoneAt);
  monument->applyMilestone(milestoneRow);
}

void MonumentPanel::refresh() {
  if (!monument) return;
  Lang& lang = game().lang();
  setText(ui.title, monument->displayName);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f s", static_cast<double>(monument->waitSeconds));
  setText(ui.wait, lang.Get("eserbekleme") + ": " + buf);
  setText(ui.variety, lang.Get("esercesitlilik") + ": " + std::to_string(monument->varietyLevel));
  setText(ui.earnings, lang.Get("eserkazanc") + ": " + amount(game(), monument->perVisitorEarnings()));
  setText(ui.milestone, std::to_string(monument->upgradeTotal) + " / " + std::to_string(nextMilestoneAt) + " " +
                            lang.Get("upgisletmelevel") + "  x" + std::to_string(monument->milestoneMultiplier));
  // At the floor no further step is sold, so the text replaces the price. The variety step has no
  // such end and keeps showing a price.
  setText(ui.waitPrice, monument->waitAtFloor() ? std::string(kMax) : amount(game(), waitStepPrice()));
  setText(ui.varietyPrice, amount(game(), varietyStepPrice()));
}

void MonumentPanel::closePanel() {
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::closeClip);
  gameObject().setActive(false);
  game().panels().close(&gameObject());
}

}  // namespace bc
