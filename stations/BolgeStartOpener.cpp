/*
 * Switches on the leading child objects up to a count from the game state, raised to 0 if negative
 * before the unsigned cast.
 */
#include "stations/BolgeStartOpener.h"

#include <algorithm>

namespace bc {

void BolgeStartOpener::start() { OpenCloseWalls(); }

void BolgeStartOpener::OpenCloseWalls() {
  const auto& kids = gameObject().children();
  const std::size_t open = static_cast<std::size_t>(std::max(0, game().state().AcilanToplamBolge));
  for (std::size_t i = 0; i < kids.size() && i < open; ++i) kids[i]->setActive(true);
}

}  // namespace bc
