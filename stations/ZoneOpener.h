#pragma once

#include "core/Game.h"

namespace bc {

// The scene pieces of the zones, one child per zone in zone order; the
// pieces of every bought zone are shown.
class ZoneOpener : public GameBehaviour {
  BC_COMPONENT(ZoneOpener, "BolgeStartOpener")
 public:
  // Shows the first openedStationCount children; the others stay as they are.
  void OpenCloseWalls();

 protected:
  void start() override;
};

}  // namespace bc
