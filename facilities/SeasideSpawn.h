#pragma once

#include "platform/Vec.h"

namespace bc::platform {
class GameObject;
class Random;
}  // namespace bc::platform

namespace bc {

// Where the seaside pickups show up: a uniformly random point of the box of
// the area object's box collider (x and z within its half size around its
// centre, at the centre's height).
class SeasideSpawn {
 public:
  static platform::Vec3 randomPoint(platform::Random& random, const platform::GameObject& area);
};

}  // namespace bc
