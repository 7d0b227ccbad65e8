#pragma once

#include "core/Game.h"
#include "platform/Vec.h"

namespace bc {

// The sea: its texture scrolls at a steady rate while `moving` is set; the
// window reads `textureOffset` to draw the waves.
class SeasideWater : public GameBehaviour {
  BC_COMPONENT(SeasideWater, "Denizanimation")
 public:
  float scrollX = 0, scrollY = 0;  // texture units per second
  bool moving = true;
  platform::Vec2 textureOffset;

 protected:
  void update() override;
};

}  // namespace bc
