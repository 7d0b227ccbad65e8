#pragma once

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavLayout.h"
#include "platform/nav/NavMesh.h"

namespace bc::platform {

// Builds the navigation mesh of a layout with Recast: the flat areas are laid
// on Recast's cell grid in declaration order with obstacles cut out, car-kind
// cells near anything a car may not use are marked as margin so cars keep a
// car radius of room, the ground shrinks by a person's radius, and Recast
// turns the cells into regions, contours and polygons.
class NavMeshBuilder {
 public:
  static NavMesh build(const NavLayout& layout, const NavBuildSettings& settings);
};

}  // namespace bc::platform
