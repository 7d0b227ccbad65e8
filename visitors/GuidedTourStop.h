#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace bc {

// A stop on the tour guide's route: where the group stands and for how long,
// and how many visitors guides have brought here.
class GuidedTourStop : public platform::Component {
  BC_COMPONENT(GuidedTourStop, "RehberDurak")
 public:
  float waitSeconds = 5;              // from the layout
  std::int32_t visitorsBrought = 0;   // every group's size, added when its wait here ends
};

}  // namespace bc
