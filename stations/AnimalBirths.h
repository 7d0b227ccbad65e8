#pragma once

#include <array>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class AnimalStation;

namespace platform {
class Slider;
}

// The births of a station: up to three slots, one per hired worker, each an
// egg with a progress bar beside the pen. Sits on the station object.
class AnimalBirths : public GameBehaviour {
  BC_COMPONENT(AnimalBirths, "YumurtaDogum")
 public:
  AnimalStation* station = nullptr;
  std::array<platform::GameObject*, 3> eggSlots{};  // set by the scene
  bool slot1Running = false, slot2Running = false, slot3Running = false;
  float slot1Timer = 0, slot2Timer = 0, slot3Timer = 0;
  platform::GameObject* motherArea = nullptr;
  // The station destroys its mother animal when its kind changes.
  platform::Ref<platform::Animator> motherAnimator;
  std::array<platform::Slider*, 3> bars{};  // first child of each egg's first child

  // Slot k (1..3) running flag and timer.
  bool& slotRunning(int k);
  float& timerOf(int k);
  // Looks up the mother animal's animator again (the station places a new
  // mother when its kind changes).
  void findMotherAnimator();

 protected:
  void start() override;
  void update() override;

 private:
  void finish(int k);
  platform::Task motherMotion();
};

}  // namespace bc
