#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Graphic.h"

namespace bc::platform {

// A row of bars filling the widget's rect from the bottom, left to right;
// the tallest value reaches the top. Negative values draw as empty.
class BarGraph : public Graphic {
  BC_COMPONENT(BarGraph)
 public:
  BarGraph() { raycastTarget = false; }
  std::vector<float> values;
  std::uint32_t backColor = 0x00000040u;  // 0xRRGGBBAA behind the bars
};

}  // namespace bc::platform
