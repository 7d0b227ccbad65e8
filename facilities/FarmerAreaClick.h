#pragma once

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The fields' area: a tap opens the farm panel.
class FarmerAreaClick : public GameBehaviour {
  BC_COMPONENT(FarmerAreaClick)
 public:
  platform::GameObject* farmPanelObject = nullptr;  // the farm panel

 protected:
  void onTap() override;

 private:
  platform::Task tapSequence();
};

}  // namespace bc
