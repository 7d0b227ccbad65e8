#pragma once

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A small car about 4 units long facing +z; the body is tinted.
class CarModel {
 public:
  static void build(MeshBuilder& mb);
};

}  // namespace bc::frontend
