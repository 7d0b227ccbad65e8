#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace bc {

// A palette of body colours ("insanMatPool", "ArabaMatPool"): vehicles pick
// a material by index. Index 0 is never drawn by the game.
class MaterialPalette : public platform::Component {
  BC_COMPONENT(MaterialPalette)
 public:
  std::vector<std::uint32_t> colors;  // 0xRRGGBBAA
  std::uint32_t color(std::int32_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < colors.size() ? colors[static_cast<std::size_t>(i)] : 0;
  }
};

}  // namespace bc
