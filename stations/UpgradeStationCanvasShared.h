#pragma once

#include <cstdint>
#include <string>

#include "platform/Ref.h"

namespace bc {

class AnimalStation;

// What a tapped station hands to the one upgrade panel before showing it;
// the panel reads these when it opens. All of it describes a station of the
// farm on show, written again by every tap before the panel reads it, so a
// farm that unloads takes all of it along.
struct UpgradeStationCanvasShared {
  platform::Ref<AnimalStation> shownStation;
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

  void clearSceneState() { *this = {}; }
};

}  // namespace bc
