/*
 * Walks the widget trees and hands each live object to a visitor, with its place on the canvas,
 * its zoom and its clip. Scroll offset and clip are passed down the recursion by value, so a list
 * affects only what is below it and nested lists add up. Finding a single object runs the same
 * walk with a visitor that remembers the match.
 */
#include "platform/ui/WidgetWalk.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {

namespace {

Rect intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that do not overlap give a zero size rather than a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect moved(Rect r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

void visit(const GameObject& o, const Canvas& canvas, Vec2 shift, bool clipped, Rect clip,
           WidgetWalk::Visitor& visitor) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  WidgetVisit v;
  v.object = &o;
  v.canvas = &canvas;
  v.rect = o.getComponent<RectTransform>();
  if (v.rect) {
    const RectTransform::Placement at = v.rect->placement();
    v.area = moved(at.rect, shift);
    v.zoom = at.zoom;
  }
  v.clipped = clipped;
  v.clip = clip;
  visitor.enter(v);

  // A scrolling list shows the part of its content the scroll position asks
  // for: at 1 the content's top (or left) edge, at 0 its bottom (or right).
  const GameObject* content = nullptr;
  Vec2 contentShift = shift;
  bool childClipped = clipped;
  Rect childClip = clip;
  if (auto* scroll = o.getComponent<ScrollRect>(); scroll && v.rect) {
    // The area already includes the shift of outer lists, so both rects are in the same drawn
    // position when they are cut.
    childClip = clipped ? intersect(clip, v.area) : v.area;
    childClipped = true;
    // Only a direct child is moved, because the shift is applied in the child loop below, where
    // the content is recognised by its pointer.
    if (scroll->content && scroll->content->parent() == &o)
      if (auto* crt = scroll->content->getComponent<RectTransform>()) {
        // These rects lack the scroll shift, which does no harm as only their sizes are used.
        const Rect view = v.rect->canvasRect(), inner = crt->canvasRect();
        const float t = 1 - scroll->normalizedPosition();
        content = scroll->content;
        // With a view 400 high, content 1000 high and position 0.25, t is 0.75 and the content
        // moves up by 600 * 0.75 = 450. Content smaller than the view stays put.
        contentShift = shift + Vec2{scroll->horizontal ? -std::max(0.0f, inner.w - view.w) * t : 0,
                                    scroll->vertical ? std::max(0.0f, inner.h - view.h) * t : 0};
      }
  }
  for (const GameObject* c : o.children())
    visit(*c, canvas, c == content ? contentShift : shift, childClipped, childClip, visitor);
  visitor.leave(v);
}

}  // namespace

void WidgetWalk::walk(const Engine& engine, Visitor& visitor) {
  for (Canvas* c : Canvas::outermost(engine)) visit(c->gameObject(), *c, {}, false, {}, visitor);
}

std::optional<WidgetVisit> WidgetWalk::find(const Engine& engine, const GameObject& object) {
  class Finder : public Visitor {
   public:
    explicit Finder(const GameObject& o) : target(o) {}
    void enter(const WidgetVisit& v) override {
      // Copies the visit, since the original lives only as long as its call in the walk.
      if (v.object == &target) found = v;
    }
    const GameObject& target;
    std::optional<WidgetVisit> found;
  } finder(object);
  walk(engine, finder);
  return finder.found;
}

Rect WidgetWalk::visibleArea(const WidgetVisit& v) { return v.clipped ? intersect(v.area, v.clip) : v.area; }

}  // namespace bc::platform
