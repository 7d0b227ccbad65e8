#pragma once

#include <optional>

#include "platform/ui/RectTransform.h"

namespace bc::platform {

class Canvas;
class Engine;
class GameObject;

// One object of a widget tree as the walk meets it.
struct WidgetVisit {
  const GameObject* object = nullptr;
  const Canvas* canvas = nullptr;     // the outermost canvas it is drawn in
  const RectTransform* rect = nullptr;  // null for an object without one
  Rect area;                          // canvas units, moved with the scrolling lists it sits in
  float zoom = 1;                     // how much its panel was shrunk to fit the screen (PanelFit)
  bool clipped = false;               // inside a scrolling list: only the part in `clip` shows
  Rect clip;
  // Whether a canvas point lands on the widget's visible part.
  bool covers(Vec2 canvasPoint) const { return rect && area.contains(canvasPoint) && (!clipped || clip.contains(canvasPoint)); }
};

// The widget trees in the order they are drawn: canvases back to front
// (Canvas::outermost), each tree depth first with a parent before its
// children and siblings in order, so what comes later is drawn over what came
// before. The window draws in this walk and the hit test takes the last
// widget it meets under the pointer, so both always agree. Inactive and
// destroyed objects are skipped with everything under them; the content of a
// scrolling list is moved by its scroll position and clipped to the list.
class WidgetWalk {
 public:
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void enter(const WidgetVisit& v) = 0;
    virtual void leave(const WidgetVisit&) {}  // after the object's children
  };
  static void walk(const Engine& engine, Visitor& visitor);
  // How the walk meets one object: where it is drawn, or nothing when it is
  // not drawn at all (inactive, or under no canvas that is).
  static std::optional<WidgetVisit> find(const Engine& engine, const GameObject& object);
  // The part of a widget that shows: its area, cut to the lists it is in.
  static Rect visibleArea(const WidgetVisit& v);
};

}  // namespace bc::platform
