#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace bc::platform {

Rect RectTransform::canvasRect() const {
  Rect parent;
  GameObject* p = gameObject().parent();
  RectTransform* prt = p ? p->getComponent<RectTransform>() : nullptr;
  if (auto* canvas = gameObject().getComponent<Canvas>(); canvas && !prt) return canvas->canvasRect();
  if (prt) {
    parent = prt->canvasRect();
  } else {
    Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    parent = canvas ? canvas->canvasRect() : Rect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  }
  const Vec2 offMin{anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
  const Vec2 offMax{anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
  float x0 = parent.x + parent.w * anchorMin.x + offMin.x;
  float y0 = parent.y + parent.h * anchorMin.y + offMin.y;
  float x1 = parent.x + parent.w * anchorMax.x + offMax.x;
  float y1 = parent.y + parent.h * anchorMax.y + offMax.y;
  const Vec3 s = gameObject().localScale();
  if (s.x != 1 || s.y != 1) {
    const float px = x0 + (x1 - x0) * pivot.x, py = y0 + (y1 - y0) * pivot.y;
    x0 = px + (x0 - px) * s.x;
    x1 = px + (x1 - px) * s.x;
    y0 = py + (y0 - py) * s.y;
    y1 = py + (y1 - py) * s.y;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace bc::platform
