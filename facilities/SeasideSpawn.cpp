/*
 * Picks a spot on the level footprint of an area's box collider, or the area's own position when
 * it has none.
 */
#include "facilities/SeasideSpawn.h"

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace bc {

platform::Vec3 SeasideSpawn::randomPoint(platform::Random& random, const platform::GameObject& area) {
  const auto* box = area.getComponent<platform::BoxCollider>();
  if (!box) return area.position();
  const platform::Vec3 c = box->worldCenter();
  const platform::Vec3 h = box->worldHalfExtents();
  // Centre x 10 with half size 4 gives 6 to 14.
  return {random.range(c.x - h.x, c.x + h.x), c.y, random.range(c.z - h.z, c.z + h.z)};
}

}  // namespace bc
