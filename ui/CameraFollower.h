#pragma once

#include <string>

#include "core/Game.h"

namespace bc {

// Follows a target object softly: each frame it closes the fraction
// min(1, 0.8 x frame time) of the distance.
class CameraFollower : public GameBehaviour {
  BC_COMPONENT(CameraFollower, "CameraTest")
 public:
  // Path of the object to follow; looked up each frame, so a target that
  // goes away simply stops the follower.
  std::string targetPath;

 protected:
  void update() override;
};

}  // namespace bc
