#pragma once

#include <cstdint>

#include <DetourNavMeshQuery.h>

#include "platform/nav/NavAgentType.h"
#include "platform/nav/NavAreaKind.h"

namespace bc::platform {

// How area kinds become mesh area ids and polygon flags, and which agent type
// may use which. Car-kind cells that lie within a car radius of anything a car
// may not drive on become "margin" ids: people may still use parking and
// crossing margins, nobody uses a road margin.
class NavAreaRules {
 public:
  static constexpr std::uint16_t kWalkFlag = 1u << 0;
  static constexpr std::uint16_t kDriveFlag = 1u << 1;

  static unsigned char areaId(NavAreaKind kind);
  static bool carArea(unsigned char areaId);
  // The margin id of a car-kind area id; other ids come back unchanged.
  static unsigned char marginId(unsigned char areaId);
  static std::uint16_t polyFlags(unsigned char areaId);
  // The kind an area id was painted from; false for ids that are no kind.
  static bool kindOf(unsigned char areaId, NavAreaKind& kind);

  static void configureFilter(dtQueryFilter& filter, NavAgentType type);
};

}  // namespace bc::platform
