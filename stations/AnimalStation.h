#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/Vec.h"
#include "platform/WallClock.h"

namespace bc {

class StationZone;
class Visitor;
class Animal;

// An animal station: a pen with a service zone in front of it. It owns the
// numbers of the economy (price, processing time, per-service earnings with
// every multiplier), its food stock and its milestones. Stations are sibling
// objects under one parent, in a fixed order; the first child of each is its
// zone (StationZone).
class AnimalStation : public GameBehaviour {
  BC_COMPONENT(AnimalStation, "SahilEklentiler")
 public:
  // ---- identity ----
  std::int32_t stationNumber = 0;          // sibling index + 2; the {n} of its save keys
  std::int32_t stationIndex = 0;   // sibling index

  // ---- scene-set data ----
  bool isSmallPen = false, isBigPen = false, isRoundPen = false, isWetPen = false;
  std::string startKind;
  platform::Vec2 strollArea{4, 3};  // half-width and half-depth of the stroll area
  double waitTimeBasePrice = 0;
  double varietyBasePrice = 0;
  platform::GameObject* placeholderObject = nullptr;     // shown before purchase
  platform::GameObject* stationBody = nullptr;     // shown once bought
  platform::GameObject* cameraFocus = nullptr;
  platform::GameObject* foodDropPoint = nullptr;  // where feed carriers unload
  platform::GameObject* saleContainer = nullptr;   // young animals ready for sale
  platform::GameObject* baleContainer = nullptr;  // 60 feed-bale objects
  platform::GameObject* motherDisplayArea = nullptr;
  platform::GameObject* noFoodSign = nullptr;      // no-food sign
  platform::GameObject* foodOnTheWaySign = nullptr;  // food-on-the-way sign
  platform::GameObject* upgradePanel = nullptr;
  platform::GameObject* dailyQuestTracker = nullptr;

  // ---- prices ----
  double stationPrice = 0;
  double workerBasePrice = 0;

  // ---- base earnings and time ----
  float startProcessSeconds = 0;
  double fixedEarnings = 0;
  double baseEarnings = 0;

  // ---- saved state ----
  bool isBought = false;
  float processSeconds = 1;
  float varietyFactor = 1;
  std::int32_t upgradeTotal = 0;
  std::int32_t workerCount = 0;
  double milestoneEarnings = 0;
  std::int32_t milestonesPassed = 0;
  std::int32_t foodCapacity = 0;
  float birthSeconds = 0;
  std::int32_t youngAnimalCap = 0;
  std::string animalKind;
  bool gemBonusActive = false;
  float gemSpeedTerm = 1, gemEarningsFactor = 1, gemFoodFactor = 1;
  platform::WallClock::TimePoint gemBonusStart{};

  // ---- running state ----
  std::int32_t foodStock = 0;
  std::int32_t youngAnimalCount = 0;
  bool isStarving = false;
  double currentCharge = 0;
  float unflooredProcessSeconds = 0;
  std::int32_t milestoneMultiplier = 0;
  float sinceLastMeal = 0, mealInterval = 0;
  bool foodOnTheWay = false, carrierAssigned = false;
  std::string displayName;
  platform::GameObject* animalPool = nullptr;
  platform::GameObject* workerObject1 = nullptr;
  platform::GameObject* workerObject2 = nullptr;
  platform::GameObject* workerObject3 = nullptr;

  // ---- operations ----
  double earningsPerService() const;
  float currentProcessSeconds();
  float currentBirthSeconds() const;
  void chargeQueuedVisitor();
  // Hands one young animal to the visitor; false when the stock was empty.
  bool sellToVisitor(platform::GameObject* followPoint, Visitor* visitor);
  void giveFood(std::int32_t amount);
  void giveStartingFood();
  void OpenStation();
  void computePrices();
  void addWorker();
  void changeAnimalKind(const std::string& kind);
  void applyWaitTimeStep();
  void applyVarietyStep(float add);
  void applyMilestone(std::int32_t row);
  void openUpgradePanel();
  void spawnYoungAnimal();
  void spawnStock();
  void placeMother();
  void showWorkers();
  void showBales();
  void recoverAnimals();
  void markAnimalsStarving();
  StationZone* zone() const;

  // The per-frame eating step; its own operation so tests and the farm
  // share one path.
  void feedingStep();
  // The gem-stone bonus check that runs once a second while one is active.
  void checkGemBonus();
  // Takes the first free animal of the station's pool into the sale
  // container at `at` and activates it; null when the pool is empty.
  Animal* takeAnimalFromPool(platform::Vec3 at);
  // Seconds since the gem-stone bonus was last checked.
  float gemCheckTimer = 0;

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapSequence();
  void computeIdentity();
};

}  // namespace bc
