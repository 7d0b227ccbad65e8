#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bc {

// Tour parties: every so often, while the farm has a bought station to show,
// a small group steps off the road by the crossing and walks in through the
// entrance gate to the guide's waiting hall.
class GuidedTourArrivals : public GameBehaviour {
  BC_COMPONENT(GuidedTourArrivals, "TurGrubuGelis")
 public:
  static constexpr const char* kFollowerTemplate = "Spawn/Musteriler/TurMusterisi";

  float interval = 80;           // seconds between parties, from the layout
  std::int32_t smallest = 2;     // party size, drawn in [smallest, largest]
  std::int32_t largest = 6;
  std::int32_t mostOnFarm = 18;  // no new party while this many are about
  platform::GameObject* partiesRoot = nullptr;  // followers live under it
  float timer = 0;

  // A party arrives now; the number that came.
  std::int32_t sendParty();

 protected:
  void update() override;
};

}  // namespace bc
