/*
 * Translates between layout area kinds, mesh area ids and the polygon flags that a query filter
 * tests. A kind becomes an id, a car id near forbidden ground may turn into its margin id, and the
 * id then decides the flags. An id without a case in polyFlags gets no flags, so no agent type can
 * use its polygons.
 */
#include "platform/nav/NavAreaRules.h"

namespace bc::platform {

namespace {

// Recast area ids. 0 is Recast's "not walkable".
enum : unsigned char {
  kFootpathId = 1,
  kZoneId = 2,
  kRoadId = 3,
  kParkingId = 4,
  kCrossingId = 5,
  kRoadMarginId = 6,
  kParkingMarginId = 7,
  kCrossingMarginId = 8,
  kAreaIdCount = 9,
};

}  // namespace

unsigned char NavAreaRules::areaId(NavAreaKind kind) {
  switch (kind) {
    case NavAreaKind::Footpath: return kFootpathId;
    case NavAreaKind::Zone: return kZoneId;
    case NavAreaKind::Road: return kRoadId;
    case NavAreaKind::Parking: return kParkingId;
    case NavAreaKind::Crossing: return kCrossingId;
  }
  return kFootpathId;
}

bool NavAreaRules::carArea(unsigned char id) { return id == kRoadId || id == kParkingId || id == kCrossingId; }

unsigned char NavAreaRules::marginId(unsigned char id) {
  switch (id) {
    case kRoadId: return kRoadMarginId;
    case kParkingId: return kParkingMarginId;
    case kCrossingId: return kCrossingMarginId;
    default: return id;
  }
}

// A filter passes a polygon only if they share an include flag, so 0 shuts out both agent types.
// Parking has id 4 and flags 1 | 2 = 3; as a margin it has id 7 and flag 1, so walkers keep it and
// cars lose it.
std::uint16_t NavAreaRules::polyFlags(unsigned char id) {
  switch (id) {
    case kFootpathId:
    case kZoneId:
    case kParkingMarginId:
    case kCrossingMarginId: return kWalkFlag;
    case kRoadId: return kDriveFlag;
    case kParkingId:
    case kCrossingId: return kWalkFlag | kDriveFlag;
    default: return 0;  // road margins and anything unknown: nobody
  }
}

bool NavAreaRules::kindOf(unsigned char id, NavAreaKind& kind) {
  switch (id) {
    case kFootpathId: kind = NavAreaKind::Footpath; return true;
    case kZoneId: kind = NavAreaKind::Zone; return true;
    case kRoadId:
    case kRoadMarginId: kind = NavAreaKind::Road; return true;
    case kParkingId:
    case kParkingMarginId: kind = NavAreaKind::Parking; return true;
    case kCrossingId:
    case kCrossingMarginId: kind = NavAreaKind::Crossing; return true;
    default: return false;
  }
}

void NavAreaRules::configureFilter(dtQueryFilter& filter, NavAgentType type) {
  for (unsigned char id = 0; id < kAreaIdCount; ++id) filter.setAreaCost(id, 1.0f);
  filter.setExcludeFlags(0);
  if (type == NavAgentType::Car) {
    filter.setIncludeFlags(kDriveFlag);
  } else {
    filter.setIncludeFlags(kWalkFlag);
    // Visitors keep to the paths rather than cutting across a car park.
    filter.setAreaCost(kParkingId, 2.0f);
    // Margins cost the same as the parking they were cut from: 10 m across either weighs as much
    // as 20 m of footpath.
    filter.setAreaCost(kParkingMarginId, 2.0f);
  }
}

}  // namespace bc::platform
