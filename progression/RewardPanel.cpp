/*
 * Hands each enabling of the panel to its manager, if one is set.
 */
#include "progression/RewardPanel.h"

#include "progression/RewardManager.h"

namespace bc {

void RewardPanel::onEnable() {
  if (manager) manager->AddOnEnable();
}

}  // namespace bc
