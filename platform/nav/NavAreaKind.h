#pragma once

#include <cstdint>

namespace bc::platform {

// What a walkable piece of a farm layout is for. People walk on footpaths,
// zones, parking and crossings; cars drive on roads, parking and crossings.
// Parking is shared because visitors get out of their cars there.
enum class NavAreaKind : std::uint8_t {
  Footpath,
  Zone,      // a browsing area around a station or attraction
  Road,
  Parking,
  Crossing,  // where a footpath crosses a road
};

}  // namespace bc::platform
