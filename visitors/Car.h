#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class Animal;
class MaterialPalette;

// A visitor's car: drives to its reserved space, lets one or two visitors
// out, waits for all of them (their animals ride in its crates) and drives
// off to the exit and back into the car pool. With isBusStand set it is only
// the stand where bus and ship visitors wait.
class Car : public GameBehaviour {
  BC_COMPONENT(Car, "Arabam")
 public:
  platform::GameObject* parkingSpace = nullptr;
  platform::NavAgent* carAgent = nullptr;
  platform::GameObject* exitPoint = nullptr;
  bool drivingToSpace = false;
  bool drivingOff = false;
  bool reachedSpace = false;
  std::int32_t passengerCount = 1;
  std::int32_t passengersLetOut = 0;
  std::int32_t passengersBack = 0;
  bool isBusStand = false;
  std::int32_t randomMaterial = 0;
  std::int32_t carMaterial = 0;  // the body material: an index into the car palette
  platform::Animator* animator = nullptr;
  platform::GameObject* letOutPoint = nullptr;
  platform::GameObject* animalCrates = nullptr;  // three crates, one per returning visitor
  platform::GameObject* visitorPool = nullptr;
  MaterialPalette* visitorPalette = nullptr;
  MaterialPalette* carPalette = nullptr;
  platform::GameObject* carPool = nullptr;
  platform::Ref<platform::GameObject> lastVisitorOut;

  // A visitor of this car is back, with its animal or none.
  void onVisitorBack(Animal* animal);

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::Task activated();
  platform::Task parking();
  platform::Task letOut();
  platform::Task leaving();
  platform::Task pathRequest();
  void letOutOne();
};

}  // namespace bc
