#pragma once

#include <cstdint>

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A visitor about 1.8 units tall facing +z. The shirt takes the object's
// palette colour (tinted); skin and hair come from `look`, a number that
// stays the same for one visitor.
class VisitorModel {
 public:
  static void build(MeshBuilder& mb, bool hat, std::uint32_t look);
};

}  // namespace bc::frontend
