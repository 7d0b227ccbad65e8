#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"

namespace bc {

class WheatPlot;
class Farmer;

// The field manager's shared count of ripe plots waiting (not the number of
// fields open, which the barn keeps).
struct FieldManagerShared {
  std::int32_t ripePlotCount = 0;

  // The next farm's field manager counts its own plots when it starts.
  void clearSceneState() { ripePlotCount = 0; }
};

// Queues ripe plots and sends one idle hired farmer at a time to them.
class FieldManager : public GameBehaviour {
  BC_COMPONENT(FieldManager, "TarlaYoneticisi")
 public:
  std::vector<WheatPlot*> ripePlots;     // ripe plots, first in first out
  std::vector<Farmer*> farmers;   // children of farmersParent
  float dispatchTimer = 0;            // seconds since the last dispatch attempt
  platform::GameObject* farmersParent = nullptr;

  void addRipePlot(WheatPlot* b);
  void removeRipePlot(WheatPlot* b);
  void dispatchFarmer();

 protected:
  void start() override;
  void update() override;

 private:
  void updateRipeCount();
};

}  // namespace bc
