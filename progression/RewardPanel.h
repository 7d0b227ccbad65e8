#pragma once

#include "core/Game.h"

namespace bc {

class RewardManager;

// On the reward panel: each time the panel is shown it is reset for a new
// opening (claim ready, no done marker, nothing granted yet).
class RewardPanel : public GameBehaviour {
  BC_COMPONENT(RewardPanel, "Rewardsuionenable")
 public:
  RewardManager* manager = nullptr;

 protected:
  void onEnable() override;
};

}  // namespace bc
