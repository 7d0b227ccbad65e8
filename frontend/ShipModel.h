#pragma once

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A white passenger ship about 24 units long facing +z, its waterline at
// y = 0: hull, two decks of cabins, a funnel and a flag.
class ShipModel {
 public:
  static void build(MeshBuilder& mb);
};

}  // namespace bc::frontend
