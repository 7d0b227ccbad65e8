/*
 * Shows the clinic's four upgrade lines and sells their levels. The purchase methods go through
 * buy(), which checks limit and money and then runs the line's effect inside the checkout, so
 * levels, milestones and payment are saved together. Effects raise the level, recount the total
 * and then test the milestones, in that order, since the milestones read the new values. update()
 * redraws prices and buttons every frame, and a flag shared by holdEnded() and the click handlers
 * keeps a hold's last click from buying again.
 */
#include "facilities/VetClinicPanel.h"

#include <cstdio>
#include <utility>

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "facilities/VetClinic.h"
#include "facilities/VetTreatmentFloor.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

namespace {

constexpr const char* kCoin = "<sprite index=0 tint=1>";

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

std::string statLine(const std::string& label, const char* sprite, const char* colour, const std::string& value) {
  return label + " : " + sprite + "<color=#" + colour + "><b>" + value + "</b></color>";
}

}  // namespace

void VetClinicPanel::awake() { loadRows(); }

void VetClinicPanel::loadRows() {
  // Called from awake(), onEnable() and buy(), so a purchase made before the panel was first shown
  // still finds its saved rows.
  if (loaded_) return;
  loaded_ = true;
  Game& g = game();
  careRow = SavedCount::loadOr(g, keys::clinicCareMilestoneRow, careRow, 1, 1000);
  speedRow = SavedCount::loadOr(g, keys::clinicSpeedMilestoneRow, speedRow, 1, 1000);
  // Thresholds are derived from the rows and not saved: row 3 gives 90.
  careThreshold = careRow * VetClinic::kMilestoneBand;
  speedThreshold = speedRow * VetClinic::kMilestoneBand;
}

void VetClinicPanel::onEnable() {
  loadRows();
  if (animator) animator->setBool("close", false);
  if (purchaseEffect) purchaseEffect->setActive(false);
  setFixedTexts();
  refreshLines();
  refreshMilestone();
  refreshSummary();
}

void VetClinicPanel::setFixedTexts() {
  Lang& l = game().lang();
  setText(headerTitle, l.Get("restoranheadertitle"));
  setText(headerSubtitle, l.Get("restoranheadersubtitle"));
  struct Fixed {
    Line line;
    const char* title;
    const char* subtitle;
    std::string step;
  };
  const Fixed fixed[] = {
      {CareLine, "YemekCesitliliktitle", "YemekCesitliliksubtitle", l.Get("upgisletmeupgtext")},
      {SpeedLine, "Restoranhiztitle", "Restoranhizsubtitle", "+0.05/" + l.Get("saniyekisaltma")},
      {QueueLine, "SirasiUzattitle", "SirayiUzatsubtitle", l.Get("extend") + " +1"},
      {VetLine, "Yenibirseftitle", "Yenibirsefsubtitle", l.Get("upgmanagerhiremini") + " +1"},
  };
  for (const Fixed& f : fixed) {
    setText(lines[f.line].title, l.Get(f.title));
    setText(lines[f.line].subtitle, l.Get(f.subtitle));
    setText(lines[f.line].step, f.step);
  }
}

double VetClinicPanel::linePrice(Line l) const {
  if (!clinic) return 0;
  switch (l) {
    case CareLine: return clinic->carePrice(careRow);
    case SpeedLine: return clinic->speedPrice(speedRow);
    case QueueLine: return clinic->queuePrice();
    case VetLine: return clinic->vetPrice();
    default: return 0;
  }
}

bool VetClinicPanel::lineOpen(Line l) const {
  if (!clinic) return false;
  switch (l) {
    case CareLine: return clinic->careLevel < VetClinic::kCareLimit;
    case SpeedLine: return !clinic->speedAtLimit();
    case QueueLine: return clinic->queueCapacity() < VetClinic::kQueueLimit;
    case VetLine: return clinic->vetCount < VetClinic::kVetLimit;
    default: return false;
  }
}

void VetClinicPanel::refreshSummary() {
  if (!clinic) return;
  Lang& l = game().lang();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(clinic->treatmentSeconds()));
  std::string secs = buf;
  // snprintf's dot is replaced by the language's own decimal separator.
  if (auto dot = secs.find('.'); dot != std::string::npos) secs.replace(dot, 1, l.numberFormat().decimalSeparator());
  setText(processText, statLine(l.Get("process"), kCoin, "FF8732", secs + "/" + l.Get("Seconds")));
  setText(vetsText, statLine(l.Get("Chef"), kCoin, "FFC790", std::to_string(clinic->vetCount)));
  setText(earningsText, statLine(l.Get("Earnings"), "<sprite index=0 tint=0>", "60FFD8",
                                 ShortScaleText::formatAmount(clinic->earningsPerTreatment(), 2, 1'000'000.0,
                                                              l.numberFormat())));
  setText(queueText, statLine(l.Get("sira"), kCoin, "FF6B1C", std::to_string(clinic->queueCapacity())));
}

void VetClinicPanel::refreshLines() {
  if (!clinic) return;
  const NumberFormat nf = game().lang().numberFormat();
  const double money = game().state().money();
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const auto l = static_cast<Line>(i);
    LineWidgets& w = lines[i];
    const bool open = lineOpen(l);
    const double price = linePrice(l);
    setText(w.price, open ? kCoin + ShortScaleText::formatAmount(price, 2, 1'000'000.0, nf) : std::string("MAX"));
    // A full line stays disabled whatever the balance; otherwise the button follows the money
    // shown in this refresh.
    if (w.button) w.button->interactable = open && price <= money;
  }
  auto band = [](platform::Slider* s, std::int32_t level, std::int32_t row) {
    if (!s) return;
    s->maxValue = static_cast<float>(VetClinic::kMilestoneBand);
    // Shows progress within the current band: level 37 in row 2 gives 37 - 60 + 30 = 7 of 30.
    s->setValueWithoutNotify(static_cast<float>(level - row * VetClinic::kMilestoneBand + VetClinic::kMilestoneBand));
  };
  band(lines[CareLine].slider, clinic->careLevel, careRow);
  band(lines[SpeedLine].slider, clinic->speedLevel, speedRow);
  setText(lines[CareLine].level, std::to_string(clinic->careLevel));
  setText(lines[SpeedLine].level, std::to_string(clinic->speedLevel));
  setText(lines[QueueLine].level, std::to_string(clinic->queueCapacity()));
  setText(lines[VetLine].level, std::to_string(clinic->vetCount));
  if (auto* s = lines[QueueLine].slider) {
    s->maxValue = static_cast<float>(VetClinic::kQueueLimit);
    s->setValueWithoutNotify(static_cast<float>(clinic->queueCapacity()));
  }
  if (auto* s = lines[VetLine].slider) {
    s->maxValue = static_cast<float>(VetClinic::kVetLimit);
    s->setValueWithoutNotify(static_cast<float>(clinic->vetCount));
  }
}

void VetClinicPanel::refreshMilestone() {
  if (!clinic) return;
  // Read from the save at every refresh, so a new row has to be saved before this runs or the old
  // one would come back.
  megaRow = SavedCount::loadOr(game(), keys::clinicMilestoneRow, megaRow, 1, 100000);
  megaThreshold = megaRow * milestoneMax;
  const std::int32_t total = clinic->totalLevels;
  setText(headerLevels, std::to_string(total));
  setText(milestoneText, std::to_string(total) + "/" + std::to_string(megaThreshold));
  // Matches what addMilestoneEarnings() adds when the row is passed: row 1 shows +80, and reaching
  // row 2 adds 2 * 40.
  setText(milestoneReward, "+" + std::to_string(megaRow * 40 + 40));
  if (milestoneSlider) {
    milestoneSlider->maxValue = static_cast<float>(milestoneMax);
    // Progress since the last mega milestone: with a milestoneMax of 50, row 2 and 70 levels, the
    // slider stands at 50 + 70 - 100 = 20.
    milestoneSlider->setValueWithoutNotify(static_cast<float>(milestoneMax + total - megaThreshold));
  }
}

bool VetClinicPanel::buy(Line l, Purchase what, const std::function<void()>& effect) {
  loadRows();
  if (!clinic || !lineOpen(l)) return false;
  // Taken before the effect runs, because the effect raises the level that the price is worked out
  // from.
  const double price = linePrice(l);
  // The negated comparison also refuses a price that is NaN.
  if (!(price <= game().state().money())) return false;
  // The level, the milestones it passes and the money left reach the disk
  // in one commit, every step of a hold too.
  return Checkout(game()).pay({what, price, 0}, [&] {
    effect();
    game().balances().saveReputation();
    afterPurchase();
  });
}

bool VetClinicPanel::buyCare() {
  return buy(CareLine, Purchase::ClinicCare, [this] {
    clinic->careLevel += 1;
    clinic->recountLevels();
    // Runs before the level is saved, so the saved value includes the two free levels a milestone
    // may add. megaMilestone() comes last because those levels count towards the total.
    careMilestone();
    game().save().saveInt(keys::clinicCareLevel, clinic->careLevel);
    megaMilestone();
  });
}

bool VetClinicPanel::buySpeed() {
  return buy(SpeedLine, Purchase::ClinicSpeed, [this] {
    clinic->speedLevel += 1;
    // Saves the shorter time itself, apart from the level, so both writes belong inside the
    // purchase.
    clinic->shortenTreatment(1);
    clinic->recountLevels();
    speedMilestone();
    game().save().saveInt(keys::clinicSpeedLevel, clinic->speedLevel);
    megaMilestone();
  });
}

bool VetClinicPanel::buyQueue() {
  return buy(QueueLine, Purchase::ClinicQueue, [this] {
    clinic->setQueueCapacity(clinic->queueCapacity() + 1);
    clinic->recountLevels();
    megaMilestone();
    game().save().saveInt(keys::clinicQueueCapacity, clinic->queueCapacity());
    clinic->showQueueMarkers();
    // Needs the new capacity, which is already in the shared state at this point.
    if (floor) floor->refillQueuePlaces();
  });
}

bool VetClinicPanel::buyVet() {
  return buy(VetLine, Purchase::ClinicVet, [this] {
    clinic->vetCount += 1;
    clinic->recountLevels();
    megaMilestone();
    // Reads the raised vetCount: it switches on the new vet and hides that vet's placeholder.
    clinic->showVets();
    game().save().saveInt(keys::clinicVetCount, clinic->vetCount);
  });
}

void VetClinicPanel::careMilestone() {
  // The comparison is strict, so level 30 leaves row 1 in place and level 31 passes it: row 2,
  // threshold 60, and two free levels to 33. One test per purchase is enough, since a purchase
  // adds at most three levels to a band of 30.
  if (!(careThreshold < clinic->careLevel)) return;
  careRow += 1;
  careThreshold = careRow * VetClinic::kMilestoneBand;
  game().save().saveInt(keys::clinicCareMilestoneRow, careRow);
  clinic->careLevel += 2;
  clinic->recountLevels();
}

void VetClinicPanel::speedMilestone() {
  if (!(speedThreshold < clinic->speedLevel)) return;
  speedRow += 1;
  speedThreshold = speedRow * VetClinic::kMilestoneBand;
  game().save().saveInt(keys::clinicSpeedMilestoneRow, speedRow);
  clinic->speedLevel += 2;
  // The free levels shorten the treatment too, so the purchase that passes a milestone takes up to
  // 0.15 s off in all, one step bought and two given.
  clinic->shortenTreatment(2);
  clinic->recountLevels();
}

void VetClinicPanel::megaMilestone() {
  // Brings megaRow, megaThreshold and the header up to date with the recounted total before the
  // test below.
  refreshMilestone();
  // Reaching the threshold is enough here, unlike the care and speed milestones, which must be
  // exceeded.
  if (clinic->totalLevels < megaThreshold) return;
  megaRow += 1;
  megaThreshold = milestoneMax * megaRow;
  // Saved before refreshMilestone() below, which reads the row back from the save.
  game().save().saveInt(keys::clinicMilestoneRow, megaRow);
  clinic->addMilestoneEarnings(megaRow);
  // Joins the purchase's commit.
  Checkout(game()).grantCrystals(1);
  refreshMilestone();
  refreshSummary();
}

void VetClinicPanel::afterPurchase() {
  if (purchaseEffect) purchaseEffect->setActive(true);
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::cashSpendClip);
  refreshLines();
  refreshSummary();
}

void VetClinicPanel::lineReleased() { startTask(hideEffect()); }

void VetClinicPanel::holdEnded(bool bought) {
  // Set when the hold bought something; a short press that bought nothing leaves the click free to
  // buy one level.
  skipClick_ = bought;
  lineReleased();
}

void VetClinicPanel::clickCare() {
  // The exchange clears the flag as it reads it, so one hold swallows at most one click.
  if (!std::exchange(skipClick_, false)) buyCare();
}

void VetClinicPanel::clickSpeed() {
  if (!std::exchange(skipClick_, false)) buySpeed();
}

platform::Task VetClinicPanel::hideEffect() {
  co_await platform::wait(0.05f);
  // The delay keeps the effect visible for a moment after the button is let go.
  if (purchaseEffect) purchaseEffect->setActive(false);
  refreshSummary();
}

void VetClinicPanel::update() {
  // A release's click comes with the release, before this frame's update.
  skipClick_ = false;
  refreshLines();
  refreshSummary();
}

void VetClinicPanel::closePanel() {
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  startTask(closing());
}

platform::Task VetClinicPanel::closing() {
  // Leaves the close animation a quarter of a second, because deactivating the object straight
  // away would cut it off.
  co_await platform::wait(0.25f);
  // Releases the panel that VetClinic's tap registered with panels().open() before the object goes
  // inactive.
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

}  // namespace bc
