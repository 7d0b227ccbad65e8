/*
 * Shows as many of its object's children as there are opened stations, and hides none.
 */
#include "stations/ZoneOpener.h"

#include <algorithm>

namespace bc {

void ZoneOpener::start() { OpenCloseWalls(); }

void ZoneOpener::OpenCloseWalls() {
  const auto& kids = gameObject().children();
  // A negative count becomes 0 first; cast directly it would turn huge and show every child.
  const std::size_t open = static_cast<std::size_t>(std::max(0, game().state().openedStationCount));
  for (std::size_t i = 0; i < kids.size() && i < open; ++i) kids[i]->setActive(true);
}

}  // namespace bc
