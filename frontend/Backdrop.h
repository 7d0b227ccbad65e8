#pragma once

#include <imgui.h>

namespace bc::frontend {

// A sunny sky over rolling hills, drawn in a rectangle: behind scenes that
// have no camera (boot, language choice) and on the loading screen.
class Backdrop {
 public:
  static void draw(ImDrawList* dl, ImVec2 min, ImVec2 max, double seconds, float alpha = 1);
};

}  // namespace bc::frontend
