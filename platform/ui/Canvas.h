#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ui/RectTransform.h"

namespace bc::platform {

// Root of a widget tree. The reference frame is 1080 units wide; its height
// follows the window's aspect, so portrait phones and desktop windows both
// fill the screen. The screen's UI scale divides both (1.5 lays it out at
// 720 units wide), so widgets grow and the anchored ones keep to their edges.
class Canvas : public Component {
  BC_COMPONENT(Canvas)
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  int sortOrder = 0;
  Rect canvasRect() const;
  // Screen pixels (origin top-left, y down) to canvas units and back.
  Vec2 screenToCanvas(Vec2 screen) const;
  Vec2 canvasToScreen(Vec2 canvas) const;
  float scale() const;  // pixels per canvas unit

  // The canvases that are drawn and take taps, back to front: every active,
  // enabled canvas with no canvas above it, whether it is a root or sits under a
  // plain scene object (a building's own panel). By sort order; at equal
  // order roots come first, then the others, each in listing order.
  static std::vector<Canvas*> outermost(const Engine& engine);
};

}  // namespace bc::platform
