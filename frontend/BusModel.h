#pragma once

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A country coach about 11 units long facing +z, doors on its left (-x)
// side; the body is tinted.
class BusModel {
 public:
  static void build(MeshBuilder& mb);
};

}  // namespace bc::frontend
