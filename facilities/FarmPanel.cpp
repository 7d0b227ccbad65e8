/*
 * Sells the five farm upgrades and shows their state. Each button operation goes through buy(),
 * which checks cap and money, pays, runs the row's effect and then refreshes the row. Hires and
 * passed milestones are written at once; other purchases stay in memory, with their price held
 * back from money saves, until savePurchases() writes both. Crew, capacity, strength and field
 * counts live in BarnShared, while the irrigation and warehouse levels live here and must be
 * loaded before use.
 */
#include "facilities/FarmPanel.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "facilities/Barn.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

namespace {

constexpr const char* kCoin = "<sprite index=0 tint=1>";

// Indexed by UpgradeRow, so the order must follow the enum; the assert below checks only the
// count.
constexpr Purchase kRowPurchases[] = {Purchase::FarmIrrigation, Purchase::FarmWarehouse, Purchase::FarmFarmer,
                                      Purchase::FarmCarrier, Purchase::FarmStrength};
static_assert(std::size(kRowPurchases) == FarmPanel::kRowCount);

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

std::string statLine(const std::string& label, const char* colour, const std::string& value) {
  return label + " : " + kCoin + "<color=#" + colour + "><b>" + value + "</b></color>";
}

}  // namespace

BarnShared& FarmPanel::sh() const { return game().shared<BarnShared>(); }

// Without a barn or its fields root this is 0, and a milestone then opens no field.
std::int32_t FarmPanel::fieldObjectCount() const {
  return barn && barn->fieldsRoot ? static_cast<std::int32_t>(barn->fieldsRoot->childCount()) : 0;
}

// Loads only once, because a second load would overwrite levels bought but not yet saved. buy()
// and checkMilestone() call it too, as they may run before the panel is first shown.
void FarmPanel::loadLevels() {
  if (loaded_) return;
  loaded_ = true;
  irrigationLevel = SavedCount::loadOr(game(), keys::irrigationLevel, irrigationLevel, 0, SavedCount::kMaxLevel);
  warehouseLevel = SavedCount::loadOr(game(), keys::warehouseLevel, warehouseLevel, 0, SavedCount::kMaxLevel);
  nextMilestoneAt = SavedCount::loadOr(game(), keys::farmNextMilestoneAt, nextMilestoneAt, 0, SavedCount::kMaxLevel);
  milestoneRow = SavedCount::loadOr(game(), keys::farmMilestoneRow, milestoneRow, 0, SavedCount::kMaxLevel);
  refreshPrices();
}

void FarmPanel::start() {
  loadLevels();
  refreshPrices();
}

void FarmPanel::onEnable() {
  loadLevels();
  if (animator) animator->setBool("close", false);
  setTexts();
  // These two can be read again because checkMilestone() writes them as it changes them. The
  // levels cannot, as they may be ahead of the store.
  nextMilestoneAt = SavedCount::loadOr(game(), keys::farmNextMilestoneAt, nextMilestoneAt, 0, SavedCount::kMaxLevel);
  milestoneRow = SavedCount::loadOr(game(), keys::farmMilestoneRow, milestoneRow, 0, SavedCount::kMaxLevel);
  showMilestone();
  refreshPrices();
}

// Runs on every enable, so a changed language shows the next time the panel opens.
void FarmPanel::setTexts() {
  Lang& l = game().lang();
  const std::string hire = "+1 " + l.Get("upgmanagerhiremini");
  struct Row {
    UpgradeRow s;
    const char* title;
    const char* subtitle;
    std::string step;
  };
  const Row rows[] = {
      {IrrigationRow, "Alisverisepetyenilenmetitle", "Alisverisepetyenilenmesubtitle", "+0.05/" + l.Get("saniyekisaltma")},
      {WarehouseRow, "Alisverissepetsatinaltitle", "Alisverissepetsatinalsubtitle", "+1 Capacity"},
      {FarmerRow, "Farmertitle", "FarmerSubtitle", hire},
      {CarrierRow, "Tasiyicititle", "Tasiyicisubtitle", hire},
      {StrengthRow, "TasinanMaltitle", "TasinanMalsubtitle", "+1 " + l.Get("guc")},
  };
  for (const Row& r : rows) {
    setText(upgradeRows[r.s].title, l.Get(r.title));
    setText(upgradeRows[r.s].subtitle, l.Get(r.subtitle));
    setText(upgradeRows[r.s].step, r.step);
  }
  setText(titleText, l.Get("Alisverissepettitle"));
  setText(subtitleText, l.Get("Alisverissepetsubtitle"));
  if (newFieldLine)
    if (auto* t = newFieldLine->getComponent<platform::Text>()) t->text = "+1 " + l.Get("yenitarla");
}

// Irrigation, warehouse and strength add a fixed amount per level: base 40 in age 2 at level 10
// costs 40 * 2 + 2 * 10 = 100. Crew prices multiply by the head count instead: base 150 in age 1
// with three farmers costs 150 * 1 * 3 * 10 = 4500.
double FarmPanel::upgradePrice(UpgradeRow s) const {
  const double a = game().state().currentAge;
  const auto& r = sh();
  switch (s) {
    case IrrigationRow: return irrigationBasePrice * a + 2.0 * irrigationLevel;
    case WarehouseRow: return warehouseBasePrice * a + 2.0 * warehouseLevel;
    case FarmerRow: return farmerBasePrice * a * r.farmerCount * 10.0;
    case CarrierRow: return carrierBasePrice * a * r.carrierCount * 10.0;
    case StrengthRow: return strengthBasePrice * a + 13.0 * r.balesPerTrip;
    default: return 0;
  }
}

bool FarmPanel::belowCap(UpgradeRow s) const {
  const auto& r = sh();
  switch (s) {
    case IrrigationRow: return irrigationLevel < kIrrigationMax;
    case WarehouseRow: return warehouseLevel < kWarehouseMax;
    case FarmerRow: return r.farmerCount < kCrewMax;
    case CarrierRow: return r.carrierCount < kCrewMax;
    case StrengthRow: return r.balesPerTrip < kBalesPerTripMax;
    default: return false;
  }
}

void FarmPanel::refreshPrices() {
  irrigationPrice = upgradePrice(IrrigationRow);
  warehousePrice = upgradePrice(WarehouseRow);
  farmerPrice = upgradePrice(FarmerRow);
  carrierPrice = upgradePrice(CarrierRow);
  strengthPrice = upgradePrice(StrengthRow);
  const NumberFormat nf = game().lang().numberFormat();
  for (std::size_t i = 0; i < kRowCount; ++i) {
    platform::Text* t = upgradeRows[i].price;
    // "MAX" in the text itself marks a finished row, so no price is written over it.
    if (!t || t->text == "MAX") continue;
    t->text = kCoin + ShortScaleText::formatAmount(upgradePrice(static_cast<UpgradeRow>(i)), 2, 1'000'000.0, nf);
  }
}

bool FarmPanel::buy(UpgradeRow s, const std::function<bool()>& effect) {
  loadLevels();
  const double p = upgradePrice(s);
  // Written as a negated comparison so that a NaN price is refused as well.
  if (!belowCap(s) || !(p <= game().state().money())) return false;
  // The money is saved with what the effect saves; an effect left to the
  // panel save keeps its price out of the money's saves until then.
  return Checkout(game()).pay(
      {kRowPurchases[s], p, 0},
      [&] {
        // The effect may itself run savePurchases(), which releases what earlier purchases held
        // back; it then returns true and this price is never held back.
        if (!effect()) {
          // Adds up over purchases: with base 60 in age 1, going from 11 to 13 bales per trip
          // holds back 203 + 216 = 419.
          unsavedSpending_ += p;
          game().balances().holdBackFromSave(p);
        }
        afterPurchase(s);
      },
      Checkout::MoneySave::WithEffect);
}

// Must run after the effect, so that belowCap() tests the raised level: buying irrigation from
// 1199 to 1200 closes the row at once.
void FarmPanel::afterPurchase(UpgradeRow s) {
  unsavedPurchases_ = true;
  if (!belowCap(s)) {
    setText(upgradeRows[s].price, "MAX");
    if (upgradeRows[s].button) upgradeRows[s].button->interactable = false;
  }
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::cashSpendClip);
  // Reprices all rows, since a milestone passed in the effect raises both the irrigation and the
  // warehouse level.
  refreshPrices();
}

bool FarmPanel::milestoneSaved() {
  // A milestone saves its field at once, and with it the levels it counted
  // and the money they cost.
  if (!checkMilestone()) return false;
  savePurchases();
  return true;
}

void FarmPanel::upgradeIrrigation() {
  buy(IrrigationRow, [this] {
    ++irrigationLevel;
    // Computed from the level rather than lowered step by step, so rounding does not build up:
    // level 100 gives 60 - 0.05 * 100 = 55 s.
    if (barn) barn->baseGrowSeconds = 60.0f - 0.05f * static_cast<float>(irrigationLevel);
    return milestoneSaved();
  });
}

void FarmPanel::upgradeWarehouse() {
  buy(WarehouseRow, [this] {
    ++warehouseLevel;
    // Raised before milestoneSaved(), which may write baleCapacity through savePurchases().
    ++sh().baleCapacity;
    const bool saved = milestoneSaved();
    if (barn) barn->refreshStockText();
    return saved;
  });
}

void FarmPanel::hireFarmer() {
  buy(FarmerRow, [this] {
    ++sh().farmerCount;
    if (barn) barn->openFarmers();
    game().save().saveInt(keys::farmerCount, sh().farmerCount);
    // Count and money are written together, so the effect returns true and the hire's price is not
    // held back. Prices of other unsaved purchases stay held back here.
    game().balances().saveMoney();
    if (barn) barn->refreshStockText();
    return true;
  });
}

void FarmPanel::hireCarrier() {
  buy(CarrierRow, [this] {
    ++sh().carrierCount;
    if (barn) barn->openCarriers();
    game().save().saveInt(keys::carrierCount, sh().carrierCount);
    game().balances().saveMoney();
    if (barn) barn->refreshStockText();
    return true;
  });
}

void FarmPanel::buyStrength() {
  buy(StrengthRow, [this] {
    ++sh().balesPerTrip;
    if (barn) barn->refreshStockText();
    // Nothing is written yet, so buy() holds the price back until savePurchases() stores the new
    // strength.
    return false;
  });
}

void FarmPanel::savePurchases() {
  Checkout(game()).together([this] {
    // Must come before saveMoney(), or the levels would be written beside a balance that has not
    // paid for them. Zeroing the sum afterwards keeps a later call from releasing it twice.
    game().balances().releaseHeldBack(unsavedSpending_);
    unsavedSpending_ = 0;
    auto& save = game().save();
    save.saveInt(keys::warehouseLevel, warehouseLevel);
    save.saveInt(keys::irrigationLevel, irrigationLevel);
    // The 10 every carrier gets on top at load stays out of the file, or each
    // session would hand out ten more.
    save.saveInt(keys::balesPerTrip, sh().balesPerTrip - Barn::kPerTripBonus);
    save.saveInt(keys::baleCapacity, sh().baleCapacity);
    if (barn) save.saveFloat(keys::baseGrowSeconds, barn->baseGrowSeconds);
    game().balances().saveMoney();
  });
  unsavedPurchases_ = false;
}

// Passes at most one milestone per call and grants one free level of each kind. With levels 20 and
// 15, a target of 35 and a band of 35, the target becomes 70, the levels 21 and 16, and the label
// reads 37/70.
bool FarmPanel::checkMilestone() {
  loadLevels();
  const std::int32_t total = irrigationLevel + warehouseLevel;
  if (total < nextMilestoneAt) return false;
  auto& save = game().save();
  ++milestoneRow;
  save.saveInt(keys::farmMilestoneRow, milestoneRow);
  save.saveInt(keys::farmNextMilestoneAt, milestoneBandWidth + nextMilestoneAt);
  nextMilestoneAt = save.loadInt(keys::farmNextMilestoneAt);
  ++irrigationLevel;
  ++warehouseLevel;
  auto& r = sh();
  // The count stops at the number of field objects in the scene; later milestones still give their
  // levels.
  if (r.openFieldCount < fieldObjectCount()) ++r.openFieldCount;
  save.saveInt(keys::fieldCount, r.openFieldCount);
  showMilestone();
  if (barn) barn->openFields();
  return true;
}

std::string FarmPanel::milestoneLabel() const {
  return std::to_string(irrigationLevel + warehouseLevel) + "/" +
         std::to_string(nextMilestoneAt);
}

void FarmPanel::showMilestone() {
  setText(milestoneText, milestoneLabel());
  if (milestoneSlider) {
    const std::int32_t total = irrigationLevel + warehouseLevel;
    milestoneSlider->maxValue = static_cast<float>(milestoneBandWidth);
    // Shows progress inside the current band, not the whole total: 37 of 70 with a band of 35
    // gives 35 + 37 - 70 = 2 out of 35.
    milestoneSlider->setValue(static_cast<float>(milestoneBandWidth + total - nextMilestoneAt));
  }
}

void FarmPanel::update() {
  const double balance = game().state().money();
  for (std::size_t i = 0; i < kRowCount; ++i) {
    const auto s = static_cast<UpgradeRow>(i);
    const bool open = belowCap(s);
    // Checked every frame, because the balance can change without a purchase here.
    if (upgradeRows[i].button) upgradeRows[i].button->interactable = open && upgradePrice(s) <= balance;
    if (!open) setText(upgradeRows[i].price, "MAX");
  }
  // The test is strictly greater, so the line goes when the 45th field opens. Nothing in this
  // class switches it back on.
  if (newFieldLine && sh().openFieldCount > kNewFieldLineLimit) newFieldLine->setActive(false);

  Lang& l = game().lang();
  const auto& r = sh();
  // The growing time has the speed boost in it already: shown as it runs.
  const float growTime = barn ? barn->growSeconds() : 0.0f;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(growTime));
  std::string secs = buf;
  // Puts in the language's own separator: 12.50 becomes 12,50 where that is a comma.
  if (auto dot = secs.find('.'); dot != std::string::npos) secs.replace(dot, 1, l.numberFormat().decimalSeparator());
  setText(processText, statLine(l.Get("process"), "FF8732", secs + " " + l.Get("saniyekisaltma")));
  setText(capacityText, statLine(l.Get("kapasite"), "3E9CFF",
                                  std::to_string(r.balesInStock) + "/" + std::to_string(r.baleCapacity)));
  setText(farmersText, statLine(l.Get("ciftci"), "73CEFF", std::to_string(r.farmerCount)));
  setText(carriersText, statLine(l.Get("tasiyici"), "FFC0AD", std::to_string(r.carrierCount)));
  setText(strengthText, statLine(l.Get("kasgucu"), "FF544A", std::to_string(r.balesPerTrip)));
  setText(fieldsText, statLine(l.Get("tarla"), "D7FF9C", std::to_string(r.openFieldCount)));
  setText(milestoneText, milestoneLabel());
}

void FarmPanel::closePanel() { startTask(closeSequence()); }

platform::Task FarmPanel::closeSequence() {
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  // Written before the wait, so the purchases do not depend on the closing delay running to its
  // end. The wait leaves the close animation a moment before the object is switched off.
  savePurchases();
  co_await platform::wait(0.05f);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

// FarmHoldButton saves when its button is let go, but a strength purchase has no such save of its
// own. Until the panel closes, it relies on this and on onApplicationQuit().
void FarmPanel::onApplicationPause(bool paused) {
  if (paused && unsavedPurchases_) savePurchases();
}

void FarmPanel::onApplicationQuit() {
  if (unsavedPurchases_) savePurchases();
}

}  // namespace bc
