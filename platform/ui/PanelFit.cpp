#include "platform/ui/PanelFit.h"

#include <algorithm>

namespace bc::platform {

namespace {

// Room for a panel along one axis; on a canvas too small for two margins
// the panel may use all of it.
float room(float extent) { return extent > 4 * PanelFit::kMargin ? extent - 2 * PanelFit::kMargin : extent; }

// Moves [lo, lo + size) inside [from + margin, to - margin] when it fits there.
float nudged(float lo, float size, float from, float to) {
  const float m = (to - from) > 4 * PanelFit::kMargin ? PanelFit::kMargin : 0;
  if (size > (to - from) - 2 * m) return lo;
  if (lo < from + m) return from + m;
  if (lo + size > to - m) return to - m - size;
  return lo;
}

}  // namespace

PanelFit::Result PanelFit::fit(Rect panel, Vec2 anchor, Rect canvas, bool fixedX, bool fixedY) {
  // Only a panel larger than the canvas is touched; then it is made small
  // enough to leave the margins free.
  const bool tooWide = fixedX && canvas.w > 0 && panel.w > canvas.w;
  const bool tooTall = fixedY && canvas.h > 0 && panel.h > canvas.h;
  if (!tooWide && !tooTall) return {panel, 1};
  float f = 1;
  if (fixedX && panel.w > 0) f = std::min(f, room(canvas.w) / panel.w);
  if (fixedY && panel.h > 0) f = std::min(f, room(canvas.h) / panel.h);
  if (f >= 1) return {panel, 1};
  Rect r{anchor.x + (panel.x - anchor.x) * f, anchor.y + (panel.y - anchor.y) * f, panel.w * f, panel.h * f};
  if (fixedX) r.x = nudged(r.x, r.w, canvas.x, canvas.x + canvas.w);
  if (fixedY) r.y = nudged(r.y, r.h, canvas.y, canvas.y + canvas.h);
  return {r, f};
}

}  // namespace bc::platform
