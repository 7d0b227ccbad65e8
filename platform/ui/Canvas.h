#pragma once

#include "platform/Component.h"
#include "platform/ui/RectTransform.h"

namespace bc::platform {

// Root of a widget tree. The reference frame is 1080 units wide; its height
// follows the window's aspect, so portrait phones and desktop windows both
// fill the screen.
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
};

}  // namespace bc::platform
