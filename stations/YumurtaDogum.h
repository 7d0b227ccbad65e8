#pragma once

#include <array>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Task.h"

namespace bc {

class SahilEklentiler;

namespace platform {
class Slider;
}

// The births of a station: up to three slots, one per hired worker, each an
// egg with a progress bar beside the pen. Sits on the station object.
class YumurtaDogum : public GameBehaviour {
  BC_COMPONENT(YumurtaDogum)
 public:
  SahilEklentiler* _bolgem = nullptr;
  std::array<platform::GameObject*, 3> yumurtalar{};  // set by the scene
  bool Yumurta1dolu = false, Yumurta2dolu = false, Yumurta3dolu = false;
  float Yumurta1timer = 0, Yumurta2timer = 0, Yumurta3timer = 0;
  platform::GameObject* _motherarea = nullptr;
  platform::Animator* _animMother = nullptr;
  std::array<platform::Slider*, 3> bars{};  // first child of each egg's first child

  // Slot k (1..3) running flag and timer.
  bool& dolu(int k);
  float& timerOf(int k);
  // Looks up the mother animal's animator again (the station places a new
  // mother when its kind changes).
  void AnimatorBul();

 protected:
  void start() override;
  void update() override;

 private:
  void finish(int k);
  platform::Task motherMotion();
};

}  // namespace bc
