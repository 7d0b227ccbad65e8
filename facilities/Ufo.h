#pragma once

#include <array>

#include "core/EventSubscription.h"
#include "core/Game.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "platform/Vec.h"
#include "stations/Animal.h"
#include "stations/AnimalStation.h"

namespace bc::platform {
class Animator;
}  // namespace bc::platform

namespace bc {

// The UFO: once two crowded stations have been tapped (six animals or more
// in the pen, at most two visitors waiting), it flies to each in turn within
// two minutes, beams one animal up from each and pays for it, then goes home
// and waits for two new stations.
class Ufo : public GameBehaviour {
  BC_COMPONENT(Ufo)
 public:
  static constexpr float kWaitSeconds = 120;
  static constexpr float kHoverHeight = 36;
  static constexpr float kArrivalDistance = 3;
  static constexpr std::int32_t kAnimalsToRegister = 6;
  static constexpr std::int32_t kMostWaiting = 2;
  static constexpr std::int32_t kAnimalsToTake = 3;

  platform::Ref<AnimalStation> target1, target2;
  float timerGo = 0;
  platform::GameObject* body = nullptr;        // shown only during a visit
  platform::GameObject* liftPoint = nullptr;   // inside the UFO, where the animal rises to
  platform::Vec3 homePosition;
  platform::Animator* beam = nullptr;          // bool "cekiyor"
  bool flyingTo1 = false, flyingTo2 = false;
  bool arrived1 = false, arrived2 = false;
  std::array<bool, 2> done{};
  bool flyingHome = false;
  platform::Ref<Animal> lifted;
  double payment = 0;
  std::int32_t visitsMade = 0;  // animals taken and paid for

  // A tap on a station: it may become a target.
  void registerStation(AnimalStation& station);
  bool busy() const { return flyingTo1 || flyingTo2 || flyingHome || lifted; }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  bool flyTowards(AnimalStation* station, float dt);
  void pickUp(AnimalStation* station, int which, double factor);
  void setBeam(bool on);
  platform::Task liftSequence(int which);
  platform::Task homeSequence();
  EventSubscription tapped_;
};

}  // namespace bc
