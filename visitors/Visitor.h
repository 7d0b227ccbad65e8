#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc {

class Car;
class Animal;
class AnimalStation;

// A visitor: walks from its vehicle to the start point, draws destinations
// from the open set, is served at zones, pays at a cash desk and goes home.
// Zones, desks, the clinic and vehicles steer it by writing its public
// fields and calling its operations, so those keep the game's own names.
class Visitor : public GameBehaviour {
  BC_COMPONENT(Visitor, "insan")
 public:
  // ---- movement ----
  platform::NavAgent* nav = nullptr;
  platform::Vec3 TargetDestination;
  platform::Vec3 lastAgentDestination;
  float browseReplanTimer = 0;
  platform::Animator* modelAnimator = nullptr;

  // ---- visit bookkeeping ----
  double debt = 0;
  std::int32_t destinationsTaken = 0;
  std::int32_t lastDestinationCode = -1;
  std::int32_t targetStationNumber = 0;
  std::int32_t finishDraws = 0;
  bool isAngry = false;
  bool countedAsActive = false;
  bool passedStartPoint = false;
  platform::Ref<Animal> boughtAnimal;
  std::array<std::int32_t, 4> destinationCodesWithAnimal{0, 2, 2, 0};
  bool cameByBusOrShip = false;
  bool cameByShip = false;
  platform::Ref<Car> vehicle;
  platform::GameObject* visitorPool = nullptr;

  // ---- destination flags and timers ----
  bool browsingZone = false;
  bool browseStarted = false;
  bool engagedAtZone = false;
  bool wantsToQueue = false;
  bool inZoneQueue = false;
  bool calledToServiceSlot = false;
  float browsePointTimer = 0;
  float unqueuedBrowseTimer = 0;
  platform::Vec3 browsePoint;
  platform::Vec3 browseCentre;
  AnimalStation* queuedStation = nullptr;  // raw: stations go only with their farm, as visitors do
  bool goingToClinic = false;
  bool goingToWell = false;
  bool reachedWell = false;
  float wellTimer = 0;
  bool goingToCleaningArea = false;
  bool reachedCleaningArea = false;
  bool mustChooseDesk = false;
  bool walkingToDesk = false;
  bool reachedDesk = false;
  std::int32_t chosenDeskNumber = 0;
  platform::GameObject* chosenDeskPoint = nullptr;  // raw: a desk's child, gone only with the farm
  std::int32_t deskChoiceCount = 0;
  bool isLeaving = false;
  bool passedExitGate = false;
  bool exitGateHandled = false;
  bool creationDone = false;

  // ---- reports (complaints panel) ----
  std::int32_t problemCode = 0;
  std::string problemStationName;

  // ---- scene points, looked up by name at creation ----
  platform::GameObject* startPoint = nullptr;          // "Start"
  platform::GameObject* exitGate = nullptr;          // "CikisKapisi"
  platform::GameObject* zoneArrivalPoints = nullptr;  // "BolgelerTransform"
  platform::GameObject* clinicArrivalPoint = nullptr;     // "VetGelinenNokta"
  platform::GameObject* wellArrivalPoint = nullptr;  // "HavuzGelinenNokta"
  platform::GameObject* cleaningPoint = nullptr;       // "TemizlikGelinenNokta"
  platform::Vec3 wellPosition;
  platform::Vec3 cleaningWaitPoint;

  // ---- template references (set by the template builder) ----
  platform::GameObject* carryHand = nullptr;           // hand point the bought animal follows
  platform::GameObject* animalFollowPoint = nullptr;  // point handed to the selling station
  platform::GameObject* bodyModel = nullptr;              // body; its material index is the palette colour
  platform::GameObject* hatSet = nullptr;           // at least 23 hats
  platform::GameObject* expressionSigns = nullptr;           // at least 6 expression signs
  platform::GameObject* coinInHand = nullptr;         // coin in hand at the well
  std::int32_t bodyMaterial = 0;                       // palette index set by the vehicle

  // ---- operations other parts call ----
  void FindNewLocation();
  void approachDesk();
  void goToExit();
  void goToVehicle();
  void goToClinic();
  void goToCleaningArea();
  void goToZone(int zone);  // Bolge1Git() .. Bolge8Git()
  void clearZoneFlags();
  void resetVisit();
  // Shows expression sign i (0 unhappy, 1 happy, 4 talking, 5 angry).
  void showExpression(int i, bool shown);

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::Task delayedPathRequest();
  void chooseDestination();
  void browse();
  void leave();
  void wishingWellAndCleaning();
  bool agentMayMove() const;
  void setAnimBool(const char* name, bool v);
  // Whether the scene holds a behaviour of this class (a side attraction).
  bool facilityPresent(const char* typeName) const;
};

}  // namespace bc
