#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
// The visitor owns the state of its visit: zones, desks, stations and
// vehicles tell it what happens through the transitions below and read the
// state back through the accessors.
class Visitor : public GameBehaviour {
  BC_COMPONENT(Visitor, "insan")
 public:
  // ---- its own parts ----
  // The visitor steers its agent and plays its model; others only read them.
  platform::NavAgent* nav = nullptr;
  platform::Animator* modelAnimator = nullptr;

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

  // ---- the visit, as others read it ----
  platform::Vec3 targetDestination() const { return targetDestination_; }
  double debt() const { return debt_; }
  std::int32_t lastDestinationCode() const { return lastDestinationCode_; }
  std::int32_t targetStationNumber() const { return targetStationNumber_; }
  std::int32_t finishDraws() const { return finishDraws_; }
  const std::array<std::int32_t, 4>& destinationCodesWithAnimal() const { return destinationCodesWithAnimal_; }
  bool passedStartPoint() const { return passedStartPoint_; }
  Animal* boughtAnimal() const;  // null once it is gone
  Car* vehicle() const;  // null once it is gone
  bool browsingZone() const { return browsingZone_; }
  platform::Vec3 browseCentre() const { return browseCentre_; }
  bool engagedAtZone() const { return engagedAtZone_; }
  bool wantsToQueue() const { return wantsToQueue_; }
  bool inZoneQueue() const { return inZoneQueue_; }
  AnimalStation* queuedStation() const { return queuedStation_; }
  bool calledToServiceSlot() const { return calledToServiceSlot_; }
  bool goingToClinic() const { return goingToClinic_; }
  bool goingToWell() const { return goingToWell_; }
  bool goingToCleaningArea() const { return goingToCleaningArea_; }
  bool reachedCleaningArea() const { return reachedCleaningArea_; }
  bool walkingToDesk() const { return walkingToDesk_; }
  bool reachedDesk() const { return reachedDesk_; }
  std::int32_t chosenDeskNumber() const { return chosenDeskNumber_; }
  std::int32_t deskChoiceCount() const { return deskChoiceCount_; }
  bool isAngry() const { return isAngry_; }
  bool isLeaving() const { return isLeaving_; }
  bool passedExitGate() const { return passedExitGate_; }
  // The complaint the reports panel shows for this visitor (1 turned away
  // from a full zone, 3 no room at the desks, 4 the clinic was full) and the station it was about.
  std::int32_t problemCode() const { return problemCode_; }
  const std::string& problemStationName() const { return problemStationName_; }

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

  // ---- transitions: the car ----
  // Let out of this car; it goes back to the car, and then into the pool.
  void arriveByCar(Car* car, platform::GameObject* pool);

  // ---- transitions: the bus and the ship ----
  // Let out of the bus or (byShip) the ship; it ends its visit waiting at the stand.
  void arriveByBusOrShip(Car* stand, platform::GameObject* pool, bool byShip);
  bool cameByBusOrShip() const { return cameByBusOrShip_; }
  bool cameByShip() const { return cameByShip_; }
  // A bus takes it from the stand; its animal goes back to its pool.
  void boardBus();

  // ---- transitions: a zone ----
  // Within reach of a zone it is heading for: strolls around its centre.
  void browseAround(platform::Vec3 zoneCentre);
  void joinZoneQueue(AnimalStation* station);
  // The zone is full or cannot take it: unhappy, it draws again.
  void turnAwayFromZone(const std::string& stationName);
  // Taken out of the queue for a free service slot.
  void callToServiceSlot();
  void walkToWorker(platform::Vec3 workerPosition);
  // Reached the worker: the service goes on the bill and it stands talking.
  void meetWorker(double charge);
  // The worker is done talking; the sale (if any) comes next.
  void releaseFromServiceSlot();
  // A station hands it the young animal it sold.
  void receiveAnimal(Animal* animal);
  // Done at the zone: on to the next destination.
  void moveOnFromZone();
  // Its agent walks again after standing still for a service.
  void resumeWalking();
  // The talk's end shows on its face; without a sale it owes nothing.
  void endServiceTalk(bool pleased, bool sold);

  // ---- transitions: the veterinary clinic ----
  // Admitted into the clinic's queue: walks to its place, closely.
  void joinClinicQueue(platform::Vec3 place);
  void moveUpClinicQueue(platform::Vec3 place);
  // Sent again to a spot it has not reached (the head of the queue).
  void walkToClinicSpot(platform::Vec3 spot);
  // The clinic's queue is full: unhappy, it draws again.
  void turnAwayFromClinic();
  void sitAtClinicTable(platform::GameObject& table);
  // Its animal is treated: up from the table, no longer bound for the clinic.
  void leaveClinicTable();
  // On to a cash desk with the bill it came with.
  void goToDeskAfterClinic();

  // ---- transitions: a cash desk ----
  // Admitted into a desk's queue, walking to its place when there is one.
  void joinDeskQueue(const platform::GameObject* place);
  void moveUpDeskQueue(const platform::GameObject& place);
  // This desk is full: it picks a desk again.
  void chooseAnotherDesk();
  // No desk has room: it leaves angry without paying, its animal left behind.
  void leaveAngryFromDesk();
  void stepUpToDesk(platform::GameObject& serviceSpot);
  void stepAwayFromDesk();
  // Paid and counted: on its way out.
  void finishAtDesk();

  // A visit part-way along its road, for tests and benchmarks that start a
  // visitor there instead of walking it there; the game never calls it.
  // Only the fields given change.
  struct Arrangement {
    std::optional<bool> passedStartPoint{};
    std::optional<double> debt{};
    std::optional<std::int32_t> destinationsTaken{};
    std::optional<std::int32_t> lastDestinationCode{};
    std::optional<std::int32_t> targetStationNumber{};
    std::optional<bool> wantsToQueue{};
    std::optional<Animal*> boughtAnimal{};
    std::optional<bool> goingToWell{};
    std::optional<bool> reachedWell{};
    std::optional<bool> reachedCleaningArea{};
    std::optional<std::int32_t> chosenDeskNumber{};
    std::optional<platform::GameObject*> chosenDeskPoint{};
    std::optional<bool> reachedDesk{};
    std::optional<std::int32_t> deskChoiceCount{};
  };
  void arrange(const Arrangement& a);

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

  // ---- movement ----
  platform::Vec3 targetDestination_;
  platform::Vec3 lastAgentDestination_;
  float browseReplanTimer_ = 0;

  // ---- visit bookkeeping ----
  double debt_ = 0;
  std::int32_t destinationsTaken_ = 0;
  std::int32_t lastDestinationCode_ = -1;
  std::int32_t targetStationNumber_ = 0;
  std::int32_t finishDraws_ = 0;
  bool isAngry_ = false;
  bool countedAsActive_ = false;
  bool passedStartPoint_ = false;
  platform::Ref<Animal> boughtAnimal_;
  std::array<std::int32_t, 4> destinationCodesWithAnimal_{0, 2, 2, 0};
  bool cameByBusOrShip_ = false;
  bool cameByShip_ = false;
  platform::Ref<Car> vehicle_;
  platform::GameObject* visitorPool_ = nullptr;

  // ---- destination flags and timers ----
  bool browsingZone_ = false;
  bool browseStarted_ = false;
  bool engagedAtZone_ = false;
  bool wantsToQueue_ = false;
  bool inZoneQueue_ = false;
  bool calledToServiceSlot_ = false;
  float browsePointTimer_ = 0;
  float unqueuedBrowseTimer_ = 0;
  platform::Vec3 browsePoint_;
  platform::Vec3 browseCentre_;
  AnimalStation* queuedStation_ = nullptr;  // raw: stations go only with their farm, as visitors do
  bool goingToClinic_ = false;
  bool goingToWell_ = false;
  bool reachedWell_ = false;
  float wellTimer_ = 0;
  bool goingToCleaningArea_ = false;
  bool reachedCleaningArea_ = false;
  bool mustChooseDesk_ = false;
  bool walkingToDesk_ = false;
  bool reachedDesk_ = false;
  std::int32_t chosenDeskNumber_ = 0;
  platform::GameObject* chosenDeskPoint_ = nullptr;  // raw: a desk's child, gone only with the farm
  std::int32_t deskChoiceCount_ = 0;
  bool isLeaving_ = false;
  bool passedExitGate_ = false;
  bool exitGateHandled_ = false;
  bool creationDone_ = false;

  // ---- reports (complaints panel) ----
  std::int32_t problemCode_ = 0;
  std::string problemStationName_;
};

}  // namespace bc
