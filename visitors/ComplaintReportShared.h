#pragma once

#include <cstdint>
#include <string>

namespace bc {

// The complaint the reports panel shows next: 0 none, 3 a visitor left a
// cash desk angry, 5 the car park is full (1 and 4 come from the zones and
// the clinic). A newer problem overwrites an older one.
struct ComplaintReportShared {
  std::int32_t problemCode = 0;
  std::string problemStationName;
};

}  // namespace bc
