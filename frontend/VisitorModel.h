#pragma once

#include <array>
#include <cstdint>

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// A visitor about 1.8 units tall facing +z. The shirt takes the object's
// palette colour (tinted); skin, hair and trousers come from `look`, a number
// that stays the same for one visitor. They are mesh parts 1, 2 and 3, so the
// renderer can draw every visitor from one mesh with the colours per instance.
class VisitorModel {
 public:
  static void build(MeshBuilder& mb, bool hat, std::uint32_t look);
  // Skin, hair and trousers of the visitor with this look.
  static std::array<Rgb, 3> palette(std::uint32_t look);
};

}  // namespace bc::frontend
