#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelFit.h"

namespace bc::platform {

struct RectTransform::Layout {
  Rect rect;
  float zoom = 1;
  // Whether this widget covers its canvas, so a widget inside it can be the
  // panel (PanelFit); a panel and everything in it do not.
  bool fillsCanvas = false;
  Rect canvas;  // of the canvas it is drawn in, when fillsCanvas
};

RectTransform::Placement RectTransform::placement() const {
  const Layout l = layout();
  return {l.rect, l.zoom};
}

RectTransform::Layout RectTransform::layout() const {
  Layout parent;
  GameObject* p = gameObject().parent();
  RectTransform* prt = p ? p->getComponent<RectTransform>() : nullptr;
  if (!prt) {
    const Canvas* canvas = gameObject().getComponent<Canvas>();
    if (canvas) {
      const Rect c = canvas->canvasRect();
      return {c, 1, true, c};
    }
    canvas = gameObject().getComponentInParent<Canvas>();
    if (canvas) {
      const Rect c = canvas->canvasRect();
      parent = {c, 1, true, c};
    } else {
      parent = {{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight}, 1, false, {}};
    }
  } else {
    parent = prt->layout();
  }
  const float z = parent.zoom;
  const Vec2 offMin{(anchoredPosition.x - sizeDelta.x * pivot.x) * z, (anchoredPosition.y - sizeDelta.y * pivot.y) * z};
  const Vec2 offMax{(anchoredPosition.x + sizeDelta.x * (1 - pivot.x)) * z,
                    (anchoredPosition.y + sizeDelta.y * (1 - pivot.y)) * z};
  const Rect& pr = parent.rect;
  float x0 = pr.x + pr.w * anchorMin.x + offMin.x;
  float y0 = pr.y + pr.h * anchorMin.y + offMin.y;
  float x1 = pr.x + pr.w * anchorMax.x + offMax.x;
  float y1 = pr.y + pr.h * anchorMax.y + offMax.y;
  const Vec3 s = gameObject().localScale();
  if (s.x != 1 || s.y != 1) {
    const float px = x0 + (x1 - x0) * pivot.x, py = y0 + (y1 - y0) * pivot.y;
    x0 = px + (x0 - px) * s.x;
    x1 = px + (x1 - px) * s.x;
    y0 = py + (y0 - py) * s.y;
    y1 = py + (y1 - py) * s.y;
  }
  Layout out{{x0, y0, x1 - x0, y1 - y0}, z, false, {}};
  if (!parent.fillsCanvas) return out;

  const bool stretched = anchorMin.x == 0 && anchorMin.y == 0 && anchorMax.x == 1 && anchorMax.y == 1;
  // A backdrop sized for the whole screen at 1x (not stretched, but as big):
  // not a panel either, whatever the UI scale.
  const Rect c = parent.canvas;
  const auto& screen = engine().screen();
  const float ui = screen.uiScale > 0 ? screen.uiScale : 1.0f;
  const bool screenSized = out.rect.w >= c.w * ui && out.rect.h >= c.h * ui;
  if (stretched || screenSized) {
    out.fillsCanvas = true;
    out.canvas = c;
    return out;
  }
  const bool fixedX = anchorMin.x == anchorMax.x, fixedY = anchorMin.y == anchorMax.y;
  // Shrinks about the point it hangs from; along a stretched axis, its pivot.
  const Vec2 anchor{fixedX ? pr.x + pr.w * anchorMin.x : x0 + (x1 - x0) * pivot.x,
                    fixedY ? pr.y + pr.h * anchorMin.y : y0 + (y1 - y0) * pivot.y};
  const PanelFit::Result fitted = PanelFit::fit(out.rect, anchor, c, fixedX, fixedY);
  out.rect = fitted.rect;
  out.zoom = z * fitted.factor;
  return out;
}

}  // namespace bc::platform
