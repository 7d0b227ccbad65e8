/*
 * Times tour parties and places their followers around this object, with the parent's child count
 * as the number already about. update() checks the interval and the opened stations; sendParty()
 * checks only the cap, so a direct call brings a party at once.
 */
#include "visitors/GuidedTourArrivals.h"

#include <algorithm>

namespace bc {

using platform::GameObject;

void GuidedTourArrivals::update() {
  timer += time().deltaTime;
  if (timer <= interval) return;
  timer = 0;
  if (game().state().openedStationCount > 0) sendParty();
}

std::int32_t GuidedTourArrivals::sendParty() {
  GameObject* parent = partiesRoot ? partiesRoot : &gameObject();
  const auto about = static_cast<std::int32_t>(parent->childCount());
  if (about >= mostOnFarm) return 0;
  auto& rnd = engine().random();
  // The upper bound is exclusive, hence largest + 1. With 16 about and a cap of 18, a draw of 5 is
  // cut to 2.
  const std::int32_t size = std::min(rnd.range(smallest, largest + 1), mostOnFarm - about);
  const platform::Vec3 at = gameObject().position();
  for (std::int32_t i = 0; i < size; ++i) {
    GameObject* f = engine().resources().instantiate(engine(), kFollowerTemplate, parent);
    if (!f) return i;
    // Side by side, a step apart, as people get off a coach.
    f->setPosition({at.x + rnd.range(-1.5f, 1.5f), at.y, at.z + rnd.range(-1.5f, 1.5f)});
    f->setActive(true);
  }
  return size;
}

}  // namespace bc
