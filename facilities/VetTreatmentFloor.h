#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class Visitor;
class VetClinic;

// The clinic's treatment floor: admits visitors walking their new animal to
// the clinic into one queue, seats the head of the queue at the lowest free
// table that has a vet, calls the vet over, treats the animal and sends the
// visitor on to a cash desk.
class VetTreatmentFloor : public GameBehaviour {
  BC_COMPONENT(VetTreatmentFloor, "RestoranCalistir")
 public:
  static constexpr std::size_t kTables = 5;
  static constexpr std::size_t kTableChildren = 5;  // a table with a visitor under it has one more
  static constexpr float kAdmissionPause = 0.2f;
  static constexpr float kAdmissionBound = 250;       // squared distance from the floor
  static constexpr float kArrivalReach = 15;          // from the arrival point
  static constexpr float kHeadReach = 3;              // the head of the queue is at its place
  static constexpr float kHeadRecall = 5;             // seconds before a stray head is sent back
  static constexpr float kSeatReach = 1.85f;
  static constexpr float kTableReach = 1.2f;
  static constexpr float kVetSeatReach = 2;

  struct Table {
    platform::GameObject* table = nullptr;      // _beklemealani k; five children of its own
    platform::GameObject* animalBed = nullptr;  // _hayvanYatir
    platform::GameObject* animalExit = nullptr; // _hayvanCikis
    platform::GameObject* vetWorkPoint = nullptr;
    platform::GameObject* vetSeat = nullptr;
    platform::GameObject* vet = nullptr;
    platform::Animator* vetAnimator = nullptr;  // "yuru", "otur", "bakin"
    platform::NavAgent* vetNav = nullptr;
    platform::GameObject* progressBar = nullptr;  // carries a Slider
    platform::ParticleSystem* cashEffect = nullptr;
    platform::Ref<Visitor> visitor;
    bool treatmentStarted = false;
    bool visitorWaiting = false;  // musteriBekliyor
    bool vetWalking = false;      // yuruyorum
  };

  std::array<Table, kTables> tables{};
  std::vector<platform::Ref<Visitor>> queue;       // first in line first
  std::vector<platform::GameObject*> queuePlaces;  // place 0 is the head
  platform::GameObject* queuePlacesParent = nullptr;
  platform::GameObject* arrivalPoint = nullptr;    // "VetGelinenNokta"
  VetClinic* clinic = nullptr;
  float sinceAdmission = 0;
  float headTimer = 0;
  float lastTreatmentSeconds = 0;
  std::int32_t treatmentsStarted = 0;

  bool tableTaken(std::size_t k) const;
  std::int32_t queueLength() const;
  // Takes the queue places the capacity allows; again after the capacity grows.
  void refillQueuePlaces();

 protected:
  void start() override;
  void update() override;

 private:
  void admit();
  void watchQueueHead(float dt);
  void shiftQueue();
  void dropGoneVisitors();
  void stepTable(std::size_t k, float dt);
  void releaseTable(std::size_t k);
  platform::Task treat(std::size_t k);
  void setTaken(std::size_t k, bool taken);
};

}  // namespace bc
