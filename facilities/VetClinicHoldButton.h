#pragma once

#include "core/Game.h"
#include "core/HoldRepeat.h"

namespace bc::platform {
class Button;
}

namespace bc {

class VetClinicPanel;

// Repeats the care or vet-speed purchase while its button is held: after
// kHoldDelay, one level every kRepeatInterval. Each level is its own
// purchase with its own commit, so letting go has nothing left to save.
class VetClinicHoldButton : public GameBehaviour {
  BC_COMPONENT(VetClinicHoldButton, "RestoranBasiliTut")
 public:
  HoldRepeat repeat;  // after 0.1 s held, one level every 0.05 s
  bool repeatsCare = false;   // cesitlilik
  bool repeatsSpeed = false;  // proccess
  platform::Button* upgradeButton = nullptr;
  VetClinicPanel* panel = nullptr;
  std::int32_t heldSteps = 0;  // levels bought by the hold under way

  void press();
  void release();

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
};

}  // namespace bc
