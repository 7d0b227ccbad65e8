#pragma once

#include <cstdint>

namespace bc::platform {
class SaveStore;
}

namespace bc {

// When a farm lets the player move on: enough visitors served, every
// station bought and every monument open, and a farm to move to.
class AgesPanelCondition {
 public:
  struct Farm {
    std::int32_t servedTarget = 0;   // makshizmet of the farm
    std::int32_t stationCount = 0;   // stations of the farm's layout
    std::int32_t monumentCount = 0;  // monuments of the farm's layout, 0 when it has none
    bool hasNextAge = false;         // a farm scene exists for the next age
  };
  struct Progress {
    std::int32_t served = 0;          // visitors served in this age
    std::int32_t openedStations = 0;  // AcilanToplamBolge
    std::int32_t openedMonuments = 0;
  };

  // The monument part alone. Monuments keep their own count of those open
  // (AcilanToplamEser); a save without it has opened none. A farm without
  // monuments has nothing to open, whatever the count.
  static bool monumentsOpen(std::int32_t monumentCount, std::int32_t openedMonuments);
  // The saved count of open monuments, 0 when the key is absent.
  static std::int32_t openedMonuments(const platform::SaveStore& save);

  static bool stationsOpen(const Farm& farm, const Progress& p) { return p.openedStations >= farm.stationCount; }
  static bool servedEnough(const Farm& farm, const Progress& p) { return p.served >= farm.servedTarget; }
  // Everything above; on the last farm never.
  static bool met(const Farm& farm, const Progress& p);
};

}  // namespace bc
