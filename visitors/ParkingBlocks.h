#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bc {

// The container of the parking blocks: block i (child i) holds its five
// spaces in child 0, shown once bought, and the closed look in child 1.
class ParkingBlocks : public GameBehaviour {
  BC_COMPONENT(ParkingBlocks, "ParkyeriSelf")
 public:
  std::int32_t blocksShown = 0;

  // Shows every bought block; blocks are never closed here.
  void showBoughtBlocks();

 protected:
  void start() override;
};

}  // namespace bc
