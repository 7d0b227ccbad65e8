/*
 * Prices, sells and displays the two car park upgrades. Both upgrade counts are loaded from the
 * save once, and prices, caps and sliders are worked out from them and the shared game state. A
 * purchase checks its cap and the money, changes counts and state inside the checkout, then
 * redraws the panel. Between purchases the update refreshes the buttons each frame and the texts
 * about once a second. Closing plays the animation first and gives the panel back to its owner
 * afterwards.
 */
#include "facilities/ParkingAdPanel.h"

#include <cmath>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/IntegerPower.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "facilities/CashDeskPanel.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "visitors/ParkingBlocks.h"
#include "visitors/ParkingController.h"

namespace bc {

namespace {

constexpr char kSprite[] = "<sprite index=0 tint=1>";
// The growth factors are single-precision constants; the prices raise their
// widened values so every farm prices alike.
constexpr double kParkingGrowth = static_cast<double>(1.43f);
constexpr double kAdvertisingGrowth = static_cast<double>(1.18f);
// The fastest the cars come, whatever the advertising.
constexpr float kShortestArrivalInterval = 2.0f;

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

// An interval of 4 seconds, for instance, reads as 15 cars a minute.
float ParkingAdPanel::carsPerMinuteFor(float advertisingLevel, float permanentAdvertising) {
  // The same interval that times the cars, so the panel never promises more
  // cars than come.
  return 60.0f / ParkingController::computeArrivalIntervalCap(advertisingLevel, permanentAdvertising);
}

std::int32_t ParkingAdPanel::occupancyPercentFor(std::int32_t occupied, std::int32_t owned) {
  // A farm without spaces reads 0 % instead of dividing by zero.
  if (owned <= 0) return 0;
  // occupied * 100 is exact in a double and the quotient of two small whole
  // numbers is never within rounding of the next integer, so 7 of 10 is 70.
  return static_cast<std::int32_t>(std::floor(static_cast<double>(occupied) * 100.0 / static_cast<double>(owned)));
}

std::string ParkingAdPanel::occupancyLine(const Lang& lang, std::int32_t percent) {
  // The bounds belong to the higher band: 49 is green, 50 amber, 69 amber and 70 red.
  const char* colour = percent < 50 ? "#35FF00" : percent < 70 ? "#FFB800" : "#FF1000";
  return lang.Get("doluluk") + " : " + kSprite + "<color=" + colour + ">" + std::to_string(percent) + "%</color>";
}

// Runs its body once, whichever of start, onEnable or a purchase comes first. Loading again later
// would replace the counts in memory with the saved ones, and a purchase made before loading would
// count up from the defaults.
void ParkingAdPanel::loadLevels() {
  if (loaded_) return;
  loaded_ = true;
  // The cap follows the scene: one upgrade for each child object of the car park. Without
  // parkingBlocks the value already in parkingMax stays.
  if (parkingBlocks) parkingMax = static_cast<std::int32_t>(parkingBlocks->gameObject().childCount());
  parkingUpgrades = SavedCount::loadOr(game(), keys::parkingUpgrades, 1, 0, SavedCount::kMaxLevel);
  advertisingUpgrades = SavedCount::loadOr(game(), keys::advertisingUpgrades, 1, 0, SavedCount::kMaxLevel);
}

void ParkingAdPanel::start() {
  loadLevels();
  refreshTexts();
}

void ParkingAdPanel::onEnable() {
  loadLevels();
  // Clears the flag closePanel sets, which would otherwise still be up when the panel is shown
  // again.
  if (animator) animator->setBool("close", false);
  Lang& l = game().lang();
  setText(titleText, l.Get("parktitle"));
  setText(subtitleText, l.Get("parksubtitle"));
  setText(parkingTitleText, l.Get("buildparktitle"));
  setText(parkingSubtitleText, l.Get("buildparksubtitle"));
  setText(parkingStepText, "+5 " + l.Get("build"));
  setText(advertisingTitleText, l.Get("advertisingtitle"));
  setText(advertisingSubtitleText, l.Get("advertisingsubtitle"));
  setText(spacesLabelText, l.Get("parkingspaces"));
  refreshTexts();
  // Shown with its colour at once rather than a second later.
  refreshOccupancy();
  timer = 0;
}

// Grows by 1.43 for each upgrade held and in proportion to the age: base 100, age 2 and one
// upgrade give 100 * 2 * 1.43 + 1 = 287.
double ParkingAdPanel::computeParkingPrice() const {
  const double age = game().state().currentAge;
  return parkingBasePrice * age * IntegerPower::raise(kParkingGrowth, parkingUpgrades) + 1;
}

// The exponent is one above the count, so the first upgrade held already squares the factor: base
// 100, age 2 and count 1 give 200 * 1.18 * 1.18, about 278.5.
double ParkingAdPanel::computeAdvertisingPrice() const {
  const double age = game().state().currentAge;
  return advertisingBasePrice * age * IntegerPower::raise(kAdvertisingGrowth, advertisingUpgrades + 1);
}

bool ParkingAdPanel::parkingAtCap() const { return parkingUpgrades >= parkingMax; }

// Two limits apply, and whichever is met first stops the sales. The second depends on the
// permanent advertising too, so it can be met while the count is still below its maximum.
bool ParkingAdPanel::advertisingAtCap() const {
  if (advertisingUpgrades >= advertisingMax) return true;
  const auto& s = game().state();
  return ParkingController::computeArrivalIntervalCap(s.advertisingLevel, s.permanentAdvertising) <=
         kShortestArrivalInterval;
}

bool ParkingAdPanel::canBuyParking() const {
  return !parkingAtCap() && computeParkingPrice() <= game().state().money();
}

bool ParkingAdPanel::canBuyAdvertising() const {
  return !advertisingAtCap() && computeAdvertisingPrice() <= game().state().money();
}

// Recomputes both prices from the current age and counts before drawing, so the stored prices are
// only as fresh as the last call. Purchases compute their own price and do not read these.
void ParkingAdPanel::refreshTexts() {
  const auto& s = game().state();
  Lang& l = game().lang();
  const NumberFormat fmt = NumberFormat::forLanguage(s.language);
  parkingPrice = computeParkingPrice();
  advertisingPrice = computeAdvertisingPrice();
  setText(parkingPriceText,
          parkingAtCap() ? std::string("MAX") : kSprite + ShortScaleText::formatAmount(parkingPrice, 2, 1000000, fmt));
  setText(advertisingPriceText, advertisingAtCap()
                                    ? std::string("MAX")
                                    : kSprite + ShortScaleText::formatAmount(advertisingPrice, 2, 1000000, fmt));
  carsPerMinute = carsPerMinuteFor(s.advertisingLevel, s.permanentAdvertising);
  setText(arrivalRateText, l.Get("carsentry") + " : " + kSprite + "<color=#FFDC39><b>" +
                               CashDeskPanel::twoDecimals(game(), carsPerMinute) + "/" + l.Get("minute") +
                               "</b></color>");
  setText(spacesText, kSprite + std::to_string(s.ownedParkingSpaces));
  if (parkingSlider) {
    parkingSlider->maxValue = static_cast<float>(parkingMax);
    // Set without notifying, so that drawing the slider does not run its change listeners.
    parkingSlider->setValueWithoutNotify(static_cast<float>(parkingUpgrades));
  }
  if (advertisingSlider) {
    advertisingSlider->maxValue = static_cast<float>(advertisingMax);
    // Full once advertising can do no more, as its label then reads MAX.
    advertisingSlider->setValueWithoutNotify(
        static_cast<float>(advertisingAtCap() ? advertisingMax : advertisingUpgrades));
  }
}

void ParkingAdPanel::refreshOccupancy() {
  const auto& s = game().state();
  occupancyPercent = occupancyPercentFor(s.occupiedParkingSpaces, s.ownedParkingSpaces);
  setText(occupancyText, occupancyLine(game().lang(), occupancyPercent));
}

// Checks the cap and the money itself, since the hold button calls it on every repeat without
// looking at whether the button is interactable.
void ParkingAdPanel::upgradeParking() {
  loadLevels();
  if (!canBuyParking()) return;
  auto& s = game().state();
  // The price is worked out before the count goes up, so the player pays what the panel showed for
  // this step, not the next one.
  Checkout(game()).pay({Purchase::ParkingSpaces, computeParkingPrice(), 0}, [&] {
    parkingUpgrades += 1;
    // One upgrade adds one block of five spaces: 10 owned spaces become 15.
    s.ownedParkingSpaces += kSpacesPerBlock;
    auto& save = game().save();
    save.saveInt(keys::parkingUpgrades, parkingUpgrades);
    save.saveInt(keys::parkingSpaces, s.ownedParkingSpaces);
    // The new block's spaces take cars from this frame on.
    if (parkingBlocks) parkingBlocks->showBoughtBlocks();
  });
  afterPurchase();
}

void ParkingAdPanel::upgradeAdvertising() {
  loadLevels();
  if (!canBuyAdvertising()) return;
  auto& s = game().state();
  Checkout(game()).pay({Purchase::Advertising, computeAdvertisingPrice(), 0}, [&] {
    advertisingUpgrades += 1;
    // The level counts down while the upgrade count goes up. The two are saved under separate
    // keys, so both have to be written here.
    s.advertisingLevel -= 1;
    auto& save = game().save();
    save.saveInt(keys::advertisingUpgrades, advertisingUpgrades);
    save.saveFloat(keys::advertisingLevel, s.advertisingLevel);
  });
  afterPurchase();
}

// Redraws at once, because the new price, counts and occupancy would otherwise wait for the next
// timed refresh.
void ParkingAdPanel::afterPurchase() {
  refreshTexts();
  refreshOccupancy();
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::cashSpendClip);
}

void ParkingAdPanel::update() {
  const bool parking = canBuyParking();
  const bool advertising = canBuyAdvertising();
  if (parkingButton) parkingButton->interactable = parking;
  if (advertisingButton) advertisingButton->interactable = advertising;
  // Written each frame, so a cap reached between two timed refreshes replaces the price without
  // delay.
  if (parkingAtCap()) setText(parkingPriceText, "MAX");
  if (advertisingAtCap()) setText(advertisingPriceText, "MAX");
  timer += time().deltaTime;
  if (timer > 1) {
    timer = 0;
    refreshOccupancy();
    refreshTexts();
  }
}

void ParkingAdPanel::closePanel() {
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  // The panel stays active for now, as hiding it here would cut the close animation short.
  startTask(closing());
}

platform::Task ParkingAdPanel::closing() {
  co_await platform::wait(0.25f);
  // Chosen after the wait; without a panelRoot the component's own object is the one closed and
  // hidden.
  platform::GameObject* root = panelRoot ? panelRoot : &gameObject();
  game().panels().close(root);
  root->setActive(false);
}

}  // namespace bc
