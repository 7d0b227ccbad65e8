#pragma once

#include "core/Game.h"

namespace bc::platform {
class Slider;
}

namespace bc {

// An offer icon stays for 20 seconds of unhindered view: the slider fills
// while no panel is open, then the icon hides itself.
class OfferIconCountdown : public GameBehaviour {
  BC_COMPONENT(OfferIconCountdown, "ReklamBtnSure")
 public:
  static constexpr float kShownSeconds = 20;
  platform::Slider* slider = nullptr;  // 0 to kShownSeconds
  float timer = 0;

 protected:
  void onEnable() override;
  void update() override;
};

}  // namespace bc
