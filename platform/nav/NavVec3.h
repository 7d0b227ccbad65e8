#pragma once

namespace bc::platform {

// Position or velocity as the navigation layer sees it: world units, y up.
// Kept separate from the scene graph's vector so navigation builds on its own.
struct NavVec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const NavVec3&) const = default;
};

}  // namespace bc::platform
