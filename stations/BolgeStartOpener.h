#pragma once

#include "core/Game.h"

namespace bc {

// The scene pieces of the zones, one child per zone in zone order; the
// pieces of every bought zone are shown.
class BolgeStartOpener : public GameBehaviour {
  BC_COMPONENT(BolgeStartOpener)
 public:
  // Shows the first AcilanToplamBolge children; the others stay as they are.
  void OpenCloseWalls();

 protected:
  void start() override;
};

}  // namespace bc
