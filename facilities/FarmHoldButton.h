#pragma once

#include "core/Game.h"
#include "core/HoldRepeat.h"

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
  HoldRepeat repeat;  // after 0.1 s held, one purchase every 0.05 s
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
