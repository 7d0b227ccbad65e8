/*
 * Runs one pen from unbought placeholder to working station. Waking restores a bought station from
 * the save, start sets the base numbers, and OpenStation writes and applies the state of a fresh
 * purchase. After that, update drives feeding and the gem bonus, while StationEconomy does the
 * arithmetic on the fields kept here. Young animals move from the kind's pool to the sale
 * container and on to a visitor, with youngAnimalCount kept beside them as a separate counter. The
 * upgrade panel reads copies in UpgradeStationCanvasShared, which the upgrade steps refresh while
 * this station is shown.
 */
#include "stations/AnimalStation.h"

#include "core/TutorialLocks.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/SoundManager.h"
#include "facilities/Barn.h"
#include "platform/NavAgent.h"
#include "platform/SaveStore.h"
#include "stations/StationZone.h"
#include "stations/Animal.h"
#include "stations/AnimalCatalogue.h"
#include "stations/UpgradeStationCanvasShared.h"
#include "stations/AnimalBirths.h"
#include "stations/StationEconomy.h"
#include "ui/CameraHandler.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {

// A bonus ends once the full span has passed: at 9 min 59 s it still holds, at 10 min the check
// clears it.
constexpr auto kGemStoneSpan = std::chrono::minutes(10);

// The game's speed bonuses with a station's gem-stone term.
StationEconomy::SpeedInputs speedInputs(const GameState& s, float gemSpeedTerm, float baseSeconds) {
  // The values are matched to the fields by position, so their order must follow the declaration
  // of SpeedInputs.
  return {baseSeconds, s.permanentSpeed, gemSpeedTerm, s.speedBoost};
}

}  // namespace

StationZone* AnimalStation::zone() const {
  GameObject* first = gameObject().child(0);
  return first ? first->getComponent<StationZone>() : nullptr;
}

// ---- numbers of the economy ----

double AnimalStation::earningsPerService() const {
  // A placeholder earns nothing, whatever its base numbers say.
  if (!isBought) return 0;
  const GameState& s = game().state();
  StationEconomy::EarningsInputs in;
  in.baseEarnings = baseEarnings;
  in.varietyFactor = varietyFactor;
  in.milestoneEarnings = milestoneEarnings;
  in.ageMultiplier = s.ageMultiplier;
  in.earningsBoost = s.earningsBoost;
  in.permanentEarnings = s.permanentEarnings;
  // Looked up by the current kind, so switching animals also switches the market factor.
  in.marketFactor = AnimalCatalogue::marketFactor(game(), animalKind);
  in.gemEarningsFactor = gemEarningsFactor;
  return StationEconomy::earningsPerService(in);
}

// Also stores the time before the floor in unflooredProcessSeconds, which is why this is not const
// and why some callers ignore the returned value.
float AnimalStation::currentProcessSeconds() {
  const StationEconomy::ProcessSeconds t =
      StationEconomy::processSeconds(speedInputs(game().state(), gemSpeedTerm, processSeconds));
  unflooredProcessSeconds = t.unfloored;
  return t.seconds;
}

float AnimalStation::currentBirthSeconds() const {
  return StationEconomy::birthSeconds(speedInputs(game().state(), gemSpeedTerm, birthSeconds));
}

// Needs stationIndex, so computeIdentity has to run first.
void AnimalStation::computePrices() {
  const GameState& s = game().state();
  // Stations further down the row keep the prices the scene gave them.
  if (auto p = StationEconomy::prices(stationIndex, s.currentAge, s.ageMultiplier)) {
    stationPrice = p->station;
    workerBasePrice = p->workerBase;
  }
}

// ---- creation and first run ----

void AnimalStation::computeIdentity() {
  // The first sibling has index 0 and number 2. The number is part of every save key of the
  // station, so reordering the siblings would hand one pen's save to another.
  stationIndex = gameObject().siblingIndex();
  stationNumber = stationIndex + 2;
}

void AnimalStation::awake() {
  // Must come first: the prices use the index, and the zone and all save keys use the number.
  computeIdentity();
  StationZone* z = zone();
  if (z) {
    workerObject1 = z->workerAgent1 ? &z->workerAgent1->gameObject() : nullptr;
    workerObject2 = z->workerAgent2 ? &z->workerAgent2->gameObject() : nullptr;
    workerObject3 = z->workerAgent3 ? &z->workerAgent3->gameObject() : nullptr;
  }
  computePrices();
  if (z) z->zoneNumber = stationNumber;
  mealInterval = game().random().range(1.3f, 5.0f);

  auto& save = game().save();
  // The mere presence of this key marks the station as bought; its value is not read. OpenStation
  // creates it.
  if (save.exists(keys::stationBought(stationNumber))) {
    processSeconds = save.loadFloat(keys::stationProcess(stationNumber));
    varietyFactor = save.loadFloat(keys::stationVariety(stationNumber));
    upgradeTotal = SavedCount::load(game(), keys::stationUpgradeTotal(stationNumber), 0, SavedCount::kMaxLevel);
    workerCount = SavedCount::load(game(), keys::stationWorkers(stationNumber), 0, 3);
    currentProcessSeconds();
    milestoneEarnings = moneyFromText(save.loadText(keys::stationMilestoneEarnings(stationNumber)));
    if (stationBody) stationBody->setActive(true);
    if (placeholderObject) placeholderObject->setActive(false);
    milestonesPassed = SavedCount::load(game(), keys::stationMilestonesPassed(stationNumber), 0, SavedCount::kMaxLevel);
    foodCapacity = SavedCount::load(game(), keys::stationFoodCapacity(stationNumber), 0, 20 * SavedCount::kMaxLevel);
    // The gem-stone food factor is loaded below, so it is not applied here.
    foodStock = foodCapacity / 3;
    birthSeconds = save.loadFloat(keys::stationBirthSeconds(stationNumber));
    youngAnimalCap = SavedCount::load(game(), keys::stationYoungAnimalCap(stationNumber), 0, SavedCount::kMaxLevel);
    animalKind = save.loadText(keys::stationAnimalKind(stationNumber));
    displayName = game().lang().Get(animalKind);
    animalPool = game().find(animalKind + "Pool");
    // Needs animalKind from the lines above, as the kind decides which template is built.
    placeMother();
    gameObject().setTag("Dukkan");
    isBought = true;
    showWorkers();
    if (save.loadBool(keys::stationGemBonusActive(stationNumber))) {
      gemSpeedTerm = save.loadFloat(keys::stationGemSpeed(stationNumber));
      gemEarningsFactor = save.loadFloat(keys::stationGemEarnings(stationNumber));
      gemFoodFactor = save.loadFloat(keys::stationGemFood(stationNumber));
      auto started = platform::WallClock::parseUtc(save.loadText(keys::stationGemStart(stationNumber)));
      // An unreadable start time ends the bonus at the next check rather than
      // letting it run for ever.
      gemBonusStart = started ? *started : platform::WallClock::TimePoint{};
      gemBonusActive = true;
    } else {
      // A factor of 1 leaves the food capacity as it is, and the same resting value is written
      // back when a bonus ends.
      gemSpeedTerm = gemEarningsFactor = gemFoodFactor = 1;
      gemBonusActive = false;
    }
  } else {
    gameObject().setTag("Untagged");
  }
}

// Sets startProcessSeconds, which OpenStation both saves and uses, so a station must have started
// before it can be opened.
void AnimalStation::start() {
  computeIdentity();
  const auto numbers = StationEconomy::startingNumbers(stationIndex, game().state().ageMultiplier);
  startProcessSeconds = numbers.processSeconds;
  fixedEarnings = numbers.fixedEarnings;
  baseEarnings = numbers.baseEarnings;
  if (!isBought) {
    if (placeholderObject) placeholderObject->setActive(true);
    if (stationBody) stationBody->setActive(false);
    // Nobody works at a pen that is not bought yet.
    showWorkers();
  } else if (placeholderObject) {
    placeholderObject->setActive(false);
  }
  computePrices();
  // Spawning does not change youngAnimalCount; the loop only brings out as many animals as the
  // counter already holds.
  for (int k = 0; k < youngAnimalCount; ++k) spawnYoungAnimal();
  showBales();
}

// ---- opening and upgrades ----

void AnimalStation::OpenStation() {
  // Two halves must agree: the save entries written here, which awake reads on the next load, and
  // the fields set further down, which serve the current run. A new starting value normally has to
  // be entered in both.
  auto& save = game().save();
  save.saveFloat(keys::stationProcess(stationNumber), startProcessSeconds);
  save.saveFloat(keys::stationMegaFactor(stationNumber), 1);
  save.saveFloat(keys::stationVariety(stationNumber), 1);
  save.saveInt(keys::stationFoodCapacity(stationNumber), 20);
  save.saveInt(keys::stationYoungAnimalCap(stationNumber), 5);
  save.saveInt(keys::stationBought(stationNumber), 1);
  save.saveInt(keys::stationWaitTimeSteps(stationNumber), 1);
  save.saveInt(keys::stationVarietySteps(stationNumber), 1);
  save.saveInt(keys::stationWaitTimeMilestoneRow(stationNumber), 1);
  save.saveInt(keys::stationVarietyMilestoneRow(stationNumber), 1);
  save.saveInt(keys::stationMilestoneRow(stationNumber), 1);
  save.saveInt(keys::stationNextMilestoneAt(stationNumber), 20);
  save.saveText(keys::stationMilestoneEarnings(stationNumber), "1");
  save.saveInt(keys::stationMilestoneMultiplier(stationNumber), 2);
  save.saveInt(keys::stationWorkers(stationNumber), 1);
  save.saveInt(keys::stationMilestonesPassed(stationNumber), 1);
  // The saved birth time grows with the station number, while this run keeps
  // the quicker 10 s until the farm is loaded again: the first station of a
  // session fills its pen fast.
  save.saveFloat(keys::stationBirthSeconds(stationNumber), 10.0f + 2.0f * static_cast<float>(stationNumber));
  save.saveBool(keys::stationGemBonusActive(stationNumber), false);
  save.saveFloat(keys::stationGemSpeed(stationNumber), 1);
  save.saveFloat(keys::stationGemEarnings(stationNumber), 1);
  save.saveFloat(keys::stationGemFood(stationNumber), 1);
  save.saveInt(keys::stationGemInUse(stationNumber), 6);
  save.saveText(keys::stationGemStart(stationNumber), platform::WallClock::formatUtc(game().wallClock().nowUtc()));

  // The kind is settled before the catalogue, name, pool and mother steps below, since each of
  // them reads it.
  animalKind = startKind;
  save.saveText(keys::stationAnimalKind(stationNumber), animalKind);
  Game& g = game();
  // These are separate tests, so a pen with two type flags adds its kind to both lists.
  if (isBigPen) AnimalCatalogue::addBigPenKind(g, animalKind);
  if (isSmallPen) AnimalCatalogue::addSmallPenKind(g, animalKind);
  if (isRoundPen) AnimalCatalogue::addRoundPenKind(g, animalKind);
  if (isWetPen) AnimalCatalogue::addWetPenKind(g, animalKind);
  // A pen with no type flag still needs its kind in the full list, or its
  // market factor could not be found.
  AnimalCatalogue::addOwnedKind(g, animalKind);
  displayName = g.lang().Get(animalKind);
  animalPool = g.find(animalKind + "Pool");

  processSeconds = startProcessSeconds;
  // Differs from the save on purpose: station number 3 has 10 + 2 * 3 = 16 s saved, but runs on 10
  // s until it is loaded again.
  birthSeconds = 10;
  milestonesPassed = 1;
  workerCount += 1;
  showWorkers();
  milestoneMultiplier = 2;
  upgradeTotal = 2;
  currentProcessSeconds();
  // A new pen starts full, and its 20 units show as two bales.
  foodStock = foodCapacity = 20;
  youngAnimalCount = 0;
  youngAnimalCap = 5;
  save.saveInt(keys::stationUpgradeTotal(stationNumber), 2);

  if (stationBody) stationBody->setActive(true);
  if (placeholderObject) placeholderObject->setActive(false);
  milestoneEarnings = 1;
  // From here on earningsPerService returns real amounts and update begins to feed the pen.
  isBought = true;
  g.state().openedStationCount += 1;
  save.saveInt(keys::openedStationCount, g.state().openedStationCount);
  gameObject().setTag("Dukkan");
  placeMother();
  // Rolled after the kind has joined the catalogue above, so the new kind is already listed.
  AnimalCatalogue::rollMarketFactors(g);
  showBales();
  if (auto* s = g.sound()) s->EffectSound(SoundManager::levelUpClip);
}

// Changes only the field and the visible workers. The saved worker count is not written here, so a
// caller that wants the change to last has to save it.
void AnimalStation::addWorker() {
  workerCount += 1;
  showWorkers();
}

// Shortens the base time, before any speed bonus: 2.00 s becomes 1.99 s. The panel shows both
// figures, so both copies are refreshed.
void AnimalStation::applyWaitTimeStep() {
  processSeconds -= 0.01f;
  game().save().saveFloat(keys::stationProcess(stationNumber), processSeconds);
  auto& panel = game().shared<UpgradeStationCanvasShared>();
  if (panel.shownStation == this) {
    panel.shownBaseProcessSeconds = processSeconds;
    panel.shownProcessSeconds = currentProcessSeconds();
  }
}

// The step is added, not multiplied: a factor of 1 with an add of 0.5 becomes 1.5.
void AnimalStation::applyVarietyStep(float add) {
  varietyFactor += add;
  game().save().saveFloat(keys::stationVariety(stationNumber), varietyFactor);
  auto& panel = game().shared<UpgradeStationCanvasShared>();
  if (panel.shownStation == this) panel.shownVarietyFactor = varietyFactor;
}

void AnimalStation::applyMilestone(std::int32_t row) {
  auto& save = game().save();
  // All old values go in together, matched by position, before any field is overwritten. The
  // comparisons below rely on youngAnimalCap and birthSeconds still holding their old values.
  const StationEconomy::MilestoneNumbers next = StationEconomy::afterMilestone(
      {milestonesPassed, milestoneEarnings, milestoneMultiplier, foodCapacity, youngAnimalCap, birthSeconds}, row);
  milestoneEarnings = next.milestoneEarnings;
  milestoneMultiplier = next.multiplier;
  save.saveInt(keys::stationMilestoneMultiplier(stationNumber), milestoneMultiplier);
  milestonesPassed = next.milestonesPassed;
  save.saveInt(keys::stationMilestonesPassed(stationNumber), milestonesPassed);
  save.saveText(keys::stationMilestoneEarnings(stationNumber), moneyToText(milestoneEarnings));
  foodCapacity = next.foodCapacity;
  save.saveInt(keys::stationFoodCapacity(stationNumber), foodCapacity);
  // The stock cap and the birth time stop at their limits; only a change is saved.
  if (next.youngAnimalCap != youngAnimalCap) {
    youngAnimalCap = next.youngAnimalCap;
    save.saveInt(keys::stationYoungAnimalCap(stationNumber), youngAnimalCap);
  }
  if (next.birthSeconds != birthSeconds) {
    birthSeconds = next.birthSeconds;
    save.saveFloat(keys::stationBirthSeconds(stationNumber), birthSeconds);
  }
  auto& panel = game().shared<UpgradeStationCanvasShared>();
  if (panel.shownStation == this) panel.shownMilestoneEarnings = milestoneEarnings;
}

// The choice panel calls this inside its checkout, so the save made here belongs to the same
// commit as the payment. Young animals already in the sale container stay as they are; only later
// ones come from the new pool. The kind must be set before placeMother, which reads the field.
void AnimalStation::changeAnimalKind(const std::string& kind) {
  animalKind = kind;
  game().save().saveText(keys::stationAnimalKind(stationNumber), animalKind);
  animalPool = game().find(kind + "Pool");
  // The display name is the kind's name, so it follows the new kind.
  displayName = game().lang().Get(animalKind);
  placeMother();
}

// ---- the panel ----

void AnimalStation::onTap() { startTask(tapSequence()); }

// The call to open comes last in the condition because it claims the panel. A locked shop, a
// refused tap or an unbought pen stops the test earlier, and the panel stays free.
platform::Task AnimalStation::tapSequence() {
  co_await platform::wait(0.03f);
  // The panel owner takes the panel first: a refused open shows nothing.
  if (!game().shared<TutorialLocks>().shop && CameraHandler::tapAccepted(game()) && isBought &&
      game().panels().open(upgradePanel)) {
    openUpgradePanel();
    // Remembers the view to come back to and flies to the pen; closing the
    // panel brings it back.
    if (CameraHandler* cam = CameraHandler::of(game()))
      cam->focusZone(cameraFocus ? cameraFocus->position() : gameObject().position());
    CameraHandler::tapTaken(game());
  }
  // Outside the condition, so listeners also hear of taps that opened nothing.
  game().events().publish(StationTapped{stationNumber});
}

void AnimalStation::openUpgradePanel() {
  // The panel works on copies taken now. Code that changes one of these numbers while the panel is
  // open must update the copy too, as the apply steps do.
  auto& p = game().shared<UpgradeStationCanvasShared>();
  p.shownStation = this;
  p.shownStationName = displayName;
  p.shownStationNumber = stationNumber;
  p.shownStationIndex = stationIndex;
  p.shownBaseEarnings = baseEarnings;
  p.shownProcessSeconds = currentProcessSeconds();
  p.shownStartProcessSeconds = startProcessSeconds;
  p.shownMilestoneEarnings = milestoneEarnings;
  p.shownUpgradeTotal = upgradeTotal;
  p.shownWorkerBasePrice = workerBasePrice;
  p.workerCount = workerCount;
  p.shownWaitTimeBasePrice = waitTimeBasePrice;
  p.shownBaseProcessSeconds = processSeconds;
  p.shownVarietyBasePrice = varietyBasePrice;
  p.shownVarietyFactor = varietyFactor;
  p.shownMilestoneMultiplier = milestoneMultiplier;
  // Activated only after the fields are filled, because behaviours that wake with the panel read
  // them; the choice panel looks up shownStation as soon as it is enabled.
  if (upgradePanel) upgradePanel->setActive(true);
  // The gems page of the panel's add-on page works on shownStation, set above.
  if (auto* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

// ---- food ----

void AnimalStation::chargeQueuedVisitor() {
  // Fixes the price of this service at the current factors. Each service uses one unit of food;
  // with none left the visitor is still charged and the stock stays at 0.
  currentCharge = earningsPerService();
  if (foodStock > 0) {
    foodStock -= 1;
    showBales();
  }
}

void AnimalStation::giveFood(std::int32_t amount) {
  // The fraction is dropped: factor 1.5 on capacity 25 gives 37.5, so the cap is 37, and 30 units
  // plus 10 end at 37.
  const auto cap = static_cast<std::int32_t>(std::trunc(gemFoodFactor * static_cast<float>(foodCapacity)));
  foodStock = std::min(foodStock + amount, cap);
  showBales();
  // Restarts the wait for the next meal. The station's own isStarving flag is left for feedingStep
  // to clear once that wait is over.
  sinceLastMeal = 0;
  recoverAnimals();
}

void AnimalStation::giveStartingFood() {
  // The result is a number of deliveries, not an amount of food. Capacity 20 with factor 1 gives
  // 10 deliveries of 10 units, and giveFood holds the stock at 20. At most 48 deliveries, or 480
  // units, are made.
  const float c = std::clamp(gemFoodFactor * static_cast<float>(foodCapacity) * 0.5f, 0.0f, 48.0f);
  const int times = static_cast<int>(std::ceil(c));
  for (int k = 0; k < times; ++k) giveFood(10);
}

void AnimalStation::feedingStep() {
  GameState& s = game().state();
  // The meal clock stands still until guideDone is 1, so no meal is eaten before then; the
  // empty-stock check below runs regardless.
  if (s.guideDone == 1) sinceLastMeal += time().deltaTime;
  if (sinceLastMeal > mealInterval && foodStock > 0) {
    // An empty pen eats nothing and leaves the clock running, so the recovery check below is still
    // reached.
    if (youngAnimalCount > 0) {
      // Meals grow with milestones: 1 passed gives 1 / 2 + 1 = 1 unit, 5 passed give 3. This can
      // take the stock below zero; the block for an empty stock sets it back to 0 in the same
      // step.
      foodStock -= milestonesPassed / 2 + 1;
      // The longest wait grows as well: up to 9.3 s after 1 milestone and 12 s after 10.
      mealInterval = game().random().range(3.3f, static_cast<float>(milestonesPassed) * 0.3f + 9.0f);
      sinceLastMeal = 0;
      showBales();
    }
    if (isStarving && foodStock != 0) {
      isStarving = false;
      if (noFoodSign) noFoodSign->setActive(false);
      if (foodOnTheWaySign) foodOnTheWaySign->setActive(false);
      recoverAnimals();
    }
  }
  if (foodStock <= 0) {
    // Taken only on the change into starvation, so the animals are marked once and not on every
    // frame.
    if (!isStarving) {
      foodStock = 0;
      isStarving = true;
      markAnimalsStarving();
    }
    const bool signShown = noFoodSign && noFoodSign->activeSelf();
    // The sign waits while a panel is open or food is on its way, and is not raised again while it
    // is showing.
    if (!s.panelOpen && !signShown && !foodOnTheWay) {
      if (noFoodSign) noFoodSign->setActive(true);
      if (foodOnTheWaySign) foodOnTheWaySign->setActive(false);
      Barn::promptBarnTap(game());
    }
  }
}

void AnimalStation::showBales() {
  if (!baleContainer) return;
  // One bale stands for 10 units, rounded down: 37 units show 3 bales, 9 show none, and 600 or
  // more show all 60.
  const int shown = std::clamp(foodStock / 10, 0, 60);
  int k = 0;
  for (GameObject* bale : baleContainer->children()) {
    if (k >= 60) break;
    bale->setActive(k < shown);
    ++k;
  }
}

void AnimalStation::recoverAnimals() {
  // With no young animals the signs are left alone here; feedingStep takes them down when it ends
  // the starvation.
  if (youngAnimalCount <= 0) return;
  if (noFoodSign) noFoodSign->setActive(false);
  if (foodOnTheWaySign) foodOnTheWaySign->setActive(false);
  foodOnTheWay = false;
  if (!saleContainer) return;
  for (GameObject* c : saleContainer->children())
    if (auto* ai = c->getComponent<Animal>()) ai->recover();
}

void AnimalStation::markAnimalsStarving() {
  if (!saleContainer) return;
  for (GameObject* c : saleContainer->children())
    if (auto* ai = c->getComponent<Animal>()) ai->isStarving = true;
}

// ---- animals ----

Animal* AnimalStation::takeAnimalFromPool(Vec3 at) {
  if (!animalPool || !saleContainer) return nullptr;
  GameObject* animal = nullptr;
  // An inactive child that is not destroyed counts as free. It is moved only after the loop, so
  // the child list does not change while it is being walked.
  for (GameObject* c : animalPool->children())
    if (!c->activeSelf() && !c->destroyed()) {
      animal = c;
      break;
    }
  if (!animal) return nullptr;
  auto* ai = animal->getComponent<Animal>();
  if (ai) {
    // The animal is about to leave the pool's children, so it keeps a pointer to the pool it came
    // from.
    ai->homePool = animalPool;
    ai->setEnabled(true);
  }
  animal->setParent(saleContainer, false);
  animal->setPosition(at);
  // Activated last, when it already has its home pool, parent and position.
  animal->setActive(true);
  return ai;
}

void AnimalStation::spawnYoungAnimal() { takeAnimalFromPool(gameObject().position()); }

// Adds one animal per count without looking at what the container already holds, so a second call
// would bring out another set.
void AnimalStation::spawnStock() {
  for (int k = 0; k < youngAnimalCount; ++k) spawnYoungAnimal();
}

bool AnimalStation::sellToVisitor(GameObject* followPoint, Visitor* visitor) {
  if (!saleContainer) return false;
  GameObject* animal = nullptr;
  for (GameObject* c : saleContainer->children())
    if (!c->destroyed()) {
      animal = c;
      break;
    }
  if (!animal) return false;
  // Leaving the container takes the animal out of the stock, so the next sale cannot pick it
  // again. It keeps its place in the world.
  animal->setParent(nullptr, true);
  auto* ai = animal->getComponent<Animal>();
  // Counter and container are separate, so the floor keeps the count from going negative if they
  // ever differ.
  youngAnimalCount = std::max(0, youngAnimalCount - 1);
  if (ai) {
    ai->recover();
    ai->buyerFollowPoint = followPoint;
    ai->ownerVisitor = visitor;
    ai->isSold = true;
    // Called after the follow point and the owner are set, so the animal has its buyer when it
    // starts to move.
    ai->startFollowing();
  }
  if (visitor) visitor->receiveAnimal(ai);
  // The zone that sold it tells listeners of the sale, with what it charged.
  return true;
}

void AnimalStation::placeMother() {
  if (!motherDisplayArea) return;
  auto old = motherDisplayArea->children();
  // The old mother is detached before she is destroyed, so the area no longer holds her when the
  // new one arrives. This happens before the template check: a kind without a template leaves the
  // area empty.
  for (GameObject* o : old) {
    o->setParent(nullptr, true);
    game().destroy(o);
  }
  const std::string path = "Hayvanlar/" + animalKind;
  if (animalKind.empty() || !game().resources().has(path)) return;
  // The template is built inactive, so its behaviours have not woken yet.
  GameObject* mother = game().resources().instantiate(game(), path, motherDisplayArea);
  if (!mother) return;
  // She must stay inactive until her behaviours are removed, or they could wake and treat her as
  // an ordinary animal.
  if (mother->activeSelf()) mother->setActive(false);
  if (auto* ai = mother->getComponent<Animal>()) {
    ai->setEnabled(false);
    game().destroy(ai);
  }
  // Without its agent the figure cannot be steered away from the display area.
  if (auto* nav = mother->getComponent<platform::NavAgent>()) {
    nav->setEnabled(false);
    game().destroy(nav);
  }
  mother->setParent(motherDisplayArea, false);
  mother->setLocalPosition({0, 0, 0});
  mother->setLocalScale({1, 1, 1});
  mother->setLocalRotation(platform::Quat{});
  mother->setActive(true);
  // The former mother is gone, so the births component has to find the animator of the new one.
  if (auto* births = gameObject().getComponent<AnimalBirths>()) births->findMotherAnimator();
}

void AnimalStation::showWorkers() {
  GameObject* workers[3] = {workerObject1, workerObject2, workerObject3};
  // Two workers show the first two objects. A count outside 1 to 3 shows none, which also clears
  // the workers of an unbought pen.
  const int shown = workerCount >= 1 && workerCount <= 3 ? workerCount : 0;
  for (int k = 0; k < 3; ++k)
    if (workers[k]) workers[k]->setActive(k < shown);
}

// ---- per frame ----

void AnimalStation::checkGemBonus() {
  if (!gemBonusActive) return;
  const auto now = game().wallClock().nowUtc();
  if (now < gemBonusStart) {
    // A clock set back would stretch the bonus by the whole step back: the
    // ten minutes count again from now instead.
    gemBonusStart = now;
    game().save().saveText(keys::stationGemStart(stationNumber), platform::WallClock::formatUtc(now));
    return;
  }
  // Measured by the wall clock from a saved start, so time spent away from the game uses up the
  // bonus too.
  if (now - gemBonusStart < kGemStoneSpan) return;
  gemSpeedTerm = gemEarningsFactor = gemFoodFactor = 1;
  gemBonusActive = false;
  // The saved factors are reset along with the fields, so the next load finds no trace of the
  // ended bonus.
  auto& save = game().save();
  save.saveBool(keys::stationGemBonusActive(stationNumber), false);
  save.saveFloat(keys::stationGemSpeed(stationNumber), 1);
  save.saveFloat(keys::stationGemEarnings(stationNumber), 1);
  save.saveFloat(keys::stationGemFood(stationNumber), 1);
  save.saveInt(keys::stationGemInUse(stationNumber), 6);
  save.saveText(keys::stationGemStart(stationNumber), platform::WallClock::formatUtc(now));
}

void AnimalStation::update() {
  // A placeholder has no pen to feed and shows no food sign.
  if (!isBought) return;
  feedingStep();
  if (gemBonusActive) {
    // Checking once a second is enough for a ten-minute span; a bonus can outlast its end by about
    // that long.
    gemCheckTimer += time().deltaTime;
    if (gemCheckTimer >= 1.0f) {
      gemCheckTimer = 0;
      checkGemBonus();
    }
  }
}

}  // namespace bc
