#pragma once

#include <cstdint>
#include <string>

namespace bc {

class AnimalStation;

// What a tapped station hands to the one upgrade panel before showing it;
// the panel reads these when it opens.
struct UpgradeStationCanvasShared {
  AnimalStation* shownStation = nullptr;
  std::string shownStationName;
  std::int32_t shownStationNumber = 0;
  std::int32_t shownStationIndex = 0;
  double shownBaseEarnings = 0;
  float shownProcessSeconds = 0;
  float shownStartProcessSeconds = 0;
  double shownMilestoneEarnings = 0;
  std::int32_t shownUpgradeTotal = 0;
  double shownWorkerBasePrice = 0;
  std::int32_t workerCount = 0;
  double shownWaitTimeBasePrice = 0;
  float shownBaseProcessSeconds = 0;  // the station's processSeconds
  double shownVarietyBasePrice = 0;
  float shownVarietyFactor = 0;  // the station's varietyFactor
  std::int32_t shownMilestoneMultiplier = 0;
};

}  // namespace bc
