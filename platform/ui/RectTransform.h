#pragma once

#include "platform/Component.h"
#include "platform/Vec.h"

namespace bc::platform {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // canvas units, origin bottom-left, y up
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Placement of a widget inside its parent widget (or the canvas), in the
// 1080 x 1920 reference frame: anchors and pivot as fractions of the parent,
// position and size in reference units. The object's local scale scales the
// widget about its pivot (panel open and close animations use it). A panel
// too big for the canvas at the player's UI scale is shrunk to fit, with all
// it holds (PanelFit); `zoom` says by how much, for sizes that are not rects
// (text, line widths).
class RectTransform : public Component {
  BC_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Fills the parent.
  void stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  struct Placement {
    Rect rect;
    float zoom = 1;  // the shrink of the panel it sits in (1: none)
  };
  Placement placement() const;
  Rect canvasRect() const { return placement().rect; }

 private:
  struct Layout;
  Layout layout() const;
};

}  // namespace bc::platform
