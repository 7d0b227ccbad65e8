/*
 * Keeps the clinic's upgrade levels and turns them into treatment time, earnings and prices.
 * load() reads the save once, start() scales the base prices and shows what is owned, and the
 * panel then raises the levels through the public fields and methods. Queue capacity lives in the
 * shared state, not in a field here, so that the visitors' side can read it. Whoever changes a
 * level must call recountLevels(), as totalLevels is a stored sum.
 */
#include "facilities/VetClinic.h"

#include <algorithm>
#include <cmath>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/IntegerPower.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "facilities/VetClinicPanel.h"
#include "platform/SaveStore.h"
#include "ui/CameraHandler.h"
#include "ui/InfoLineStack.h"
#include "visitors/OpenDestinationTracker.h"

namespace bc {

using platform::GameObject;

namespace {
// Price growth per level, 32-bit constants widened: the prices players have
// seen depend on the widened values, not on 1.02 and 1.56 as doubles.
constexpr double kLevelGrowth = static_cast<double>(1.02f);
constexpr double kVetGrowth = static_cast<double>(1.56f);
}  // namespace

VetClinicShared& VetClinic::shared() const { return game().shared<VetClinicShared>(); }
std::int32_t VetClinic::queueCapacity() const { return shared().queueCapacity; }
void VetClinic::setQueueCapacity(std::int32_t n) { shared().queueCapacity = n; }

void VetClinic::awake() { load(); }

void VetClinic::load() {
  // Both awake() and start() call this; a second run would empty the queue count and the taken
  // tables again.
  if (loaded_) return;
  loaded_ = true;
  Game& g = game();
  // Clamped: a damaged save must not employ a sixth vet or queue past the
  // last queue place.
  careLevel = SavedCount::loadOr(g, keys::clinicCareLevel, careLevel, 0, kCareLimit + 2);
  vetCount = SavedCount::loadOr(g, keys::clinicVetCount, vetCount, 1, kVetLimit);
  setQueueCapacity(SavedCount::loadOr(g, keys::clinicQueueCapacity, 1, 1, kQueueLimit));
  // The limit stops purchases, but a milestone adds two free levels on top, so a saved level may
  // lie up to two above it.
  speedLevel = SavedCount::loadOr(g, keys::clinicSpeedLevel, speedLevel, 0, kSpeedLimit + 2);
  auto& save = g.save();
  if (save.exists(keys::clinicTreatmentSeconds)) baseTreatmentSeconds = save.loadFloat(keys::clinicTreatmentSeconds);
  // Written as a negated comparison so that a NaN from the save also falls back to the shortest
  // time.
  if (!(baseTreatmentSeconds >= kShortestTreatment)) baseTreatmentSeconds = kShortestTreatment;
  if (save.exists(keys::clinicMilestoneEarnings)) milestoneEarnings = moneyFromText(save.loadText(keys::clinicMilestoneEarnings));
  shared().queueLength = 0;
  shared().tableTaken = {};
  recountLevels();
}

void VetClinic::start() {
  load();
  // Base prices grow with the age once, formed in float as the farm's other
  // prices are.
  const float k = game().state().ageMultiplier * 0.5f;
  // Scaled in place, so a second pass would raise the prices again. A base of 100 with an age
  // multiplier of 3 becomes 150.
  for (double* p : {&careBasePrice, &speedBasePrice, &queueBasePrice, &vetBasePrice})
    *p = static_cast<double>(static_cast<float>(*p) * k);
  showQueueMarkers();
  showVets();
  // Visitors may draw the clinic while its queue has room.
  for (platform::Component* t : engine().componentsOfType(OpenDestinationTracker::kTypeName, false)) {
    // The callback captures the game rather than this clinic and reads the shared state at every
    // call, so a capacity bought later counts at once.
    static_cast<OpenDestinationTracker*>(t)->clinicHasRoom = [&g = game()] {
      const auto& sh = g.shared<VetClinicShared>();
      return sh.queueLength < sh.queueCapacity;
    };
  }
}

// One vet and one queue place count as levels, so a new clinic starts at a total of 2.
void VetClinic::recountLevels() { totalLevels = speedLevel + careLevel + vetCount + queueCapacity(); }

float VetClinic::treatmentSeconds() {
  const GameState& s = game().state();
  const float p = baseTreatmentSeconds;
  // The permanent bonus is a percentage taken off before the boost divides: 40 s with a bonus of
  // 10 and a boost of 2 gives (40 - 4) / 2 = 18 s. The value is kept unfloored in a field as well,
  // which is why this method is not const.
  const float t = (p - p / 100.0f * s.permanentSpeed) / static_cast<float>(s.speedBoost);
  unflooredTreatmentSeconds = t;
  return std::max(t, kShortestTreatment);
}

double VetClinic::earningsPerTreatment() const {
  const GameState& s = game().state();
  const double age = s.ageMultiplier;
  // The boost multiplies the milestone and care parts but not the flat age part; the permanent
  // percentage covers both. With 80 from milestones, 5 per care level, age multiplier 2, care
  // level 10 and boost 2 this is (80 + 100) * 2 + 20 = 380, and a permanent bonus of 10 makes it
  // 418.
  const double a = (milestoneEarnings + earningsPerCareLevel * age * careLevel) * s.earningsBoost +
                   static_cast<double>(s.ageMultiplier * 10.0f);
  return a + a / 100.0 * s.permanentEarnings;
}

double VetClinic::earnTreatment(std::int32_t stationNumber) {
  // Worked out once, so the balance, the info line and the event carry the same amount even if a
  // boost changes in between.
  const double amount = earningsPerTreatment();
  // The money, the earned total and the reputation reach the disk together.
  Checkout(game()).grant(amount, Income::Counted, [this] {
    game().balances().gainReputation();
    game().balances().saveReputation();
  });
  InfoLineStack::showInfo(game(), InfoLineStack::moneyLine(game(), amount), 1);
  game().events().publish(TreatmentPaid{stationNumber, amount});
  return amount;
}

void VetClinic::shortenTreatment(std::int32_t steps) {
  baseTreatmentSeconds = std::max(kShortestTreatment, baseTreatmentSeconds - kSpeedStep * static_cast<float>(steps));
  game().save().saveFloat(keys::clinicTreatmentSeconds, baseTreatmentSeconds);
}

bool VetClinic::speedAtLimit() const {
  // The time floor can close the line long before the level limit: from 40 s it is reached after
  // roughly 786 steps of 0.05 s, milestone steps included.
  return speedLevel >= kSpeedLimit || baseTreatmentSeconds - kSpeedStep < kShortestTreatment;
}

void VetClinic::addMilestoneEarnings(std::int32_t row) {
  // Equals 40 * row for the row just reached, so reaching row 2 adds 80.
  milestoneEarnings += static_cast<double>(row - 1) * 40.0 + 40.0;
  auto& save = game().save();
  save.saveInt(keys::clinicMilestoneMultiplier, row);
  save.saveText(keys::clinicMilestoneEarnings, moneyToText(milestoneEarnings));
}

void VetClinic::showVets() {
  for (std::size_t i = 0; i < vets.size(); ++i) {
    const bool employed = static_cast<std::int32_t>(i) < vetCount;
    // Vets are switched on but not off here, while the placeholders follow the count both ways.
    if (vets[i] && employed) vets[i]->setActive(true);
    if (vetPlaceholders)
      if (GameObject* p = vetPlaceholders->child(i)) p->setActive(!employed);
  }
}

void VetClinic::showQueueMarkers() {
  if (!queueMarkers) return;
  const auto n = static_cast<std::size_t>(queueCapacity());
  for (std::size_t i = 0; i < queueMarkers->childCount(); ++i) queueMarkers->child(i)->setActive(i < n);
}

double VetClinic::levelPrice(double base, std::int32_t age, std::int32_t level, std::int32_t row) {
  // Base 100, age 2, level 10 and row 1 give 200 * 1.02^10 + 10 + 1, about 254.8.
  return base * age * IntegerPower::raise(kLevelGrowth, level) + level + row;
}

double VetClinic::queuePriceFor(double base, std::int32_t age, std::int32_t queueCapacity) {
  // Grows with the square of the capacity: base 100, age 2 and 5 places give 200 + 25 * 32 = 1000.
  return base * age + static_cast<double>(queueCapacity) * queueCapacity * 32.0;
}

double VetClinic::vetPriceFor(double base, std::int32_t age, std::int32_t vetCount) {
  // Three growth steps per vet make each further one about 3.8 times dearer. With base 100 and age
  // 1 the second vet costs about 3037.
  return base * age * IntegerPower::raise(kVetGrowth, 3 * vetCount) * 8.0;
}

double VetClinic::carePrice(std::int32_t row) const {
  // Age enters twice: start() has already scaled the base by the age multiplier, and the current
  // age multiplies it again here.
  return levelPrice(careBasePrice, game().state().currentAge, careLevel, row);
}
double VetClinic::speedPrice(std::int32_t row) const {
  return levelPrice(speedBasePrice, game().state().currentAge, speedLevel, row);
}
double VetClinic::queuePrice() const { return queuePriceFor(queueBasePrice, game().state().currentAge, queueCapacity()); }
double VetClinic::vetPrice() const { return vetPriceFor(vetBasePrice, game().state().currentAge, vetCount); }

void VetClinic::onTap() { startTask(tapped()); }

platform::Task VetClinic::tapped() {
  co_await platform::wait(0.03f);
  // Checked after the wait, so a panel opened during it keeps this one shut.
  if (game().state().panelOpen) co_return;
  if (!CameraHandler::tapAccepted(game())) co_return;
  if (!game().panels().open(panelObject)) co_return;
  panelObject->setActive(true);
  if (CameraHandler* cam = CameraHandler::of(game()))
    cam->focusZone(panelCameraPoint ? panelCameraPoint->position() : gameObject().position());
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::clickClip);
  CameraHandler::tapTaken(game());
  if (hintHand) hintHand->setActive(false);
}

}  // namespace bc
