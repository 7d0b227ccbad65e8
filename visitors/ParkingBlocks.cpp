/*
 * Swaps the closed look for the open spaces on the bought blocks, at start and at each call of
 * showBoughtBlocks().
 */
#include "visitors/ParkingBlocks.h"

namespace bc {

void ParkingBlocks::start() { showBoughtBlocks(); }

void ParkingBlocks::showBoughtBlocks() {
  // Only full blocks count: 13 owned spaces show 2.
  blocksShown = game().state().ownedParkingSpaces / 5;
  for (std::int32_t i = 0; i < blocksShown; ++i) {
    platform::GameObject* block = gameObject().child(static_cast<std::size_t>(i));
    if (!block) break;
    if (auto* open = block->child(0)) open->setActive(true);
    if (auto* closed = block->child(1)) closed->setActive(false);
  }
}

}  // namespace bc
