/*
 * Takes the offset straight from the clock, so no per-frame error adds up.
 */
#include "facilities/SeasideWater.h"

namespace bc {

void SeasideWater::update() {
  if (!moving) return;
  const auto t = static_cast<float>(time().time);
  textureOffset = {t * scrollX, t * scrollY};
}

}  // namespace bc
