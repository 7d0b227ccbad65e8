#pragma once

#include "core/Game.h"

namespace bc::platform {
class Button;
}

namespace bc {

class FarmPanel;

// Repeats the irrigation or warehouse purchase while its button is held and
// saves the farm panel when it is let go (or the game leaves while held).
class FarmHoldButton : public GameBehaviour {
  BC_COMPONENT(FarmHoldButton, "SepetUpgradeBasiliTut")
 public:
  static constexpr float kHoldDelay = 0.1f;  // held this long before repeating
  static constexpr float kRepeatInterval = 0.05f;     // then one purchase per interval

  bool buttonHeld = false;
  float holdTimer = 0;
  float repeatTimer = 0;
  bool repeatsIrrigation = false;  // repeats the irrigation purchase
  bool repeatsWarehouse = false;   // repeats the warehouse purchase
  platform::Button* upgradeButton = nullptr;
  FarmPanel* farmPanel = nullptr;

  void press();
  void release();

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  void savePanel();
};

}  // namespace bc
