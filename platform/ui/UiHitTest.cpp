/*
 * Finds the widget under a screen point by letting a visitor see every drawn widget in drawing
 * order, then climbs from a widget to the button that answers for it.
 */
#include "platform/ui/UiHitTest.h"

#include "platform/Engine.h"
#include "platform/ui/WidgetWalk.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {

namespace {

// The last widget under the point in drawing order is the one on top.
class TopmostUnder : public WidgetWalk::Visitor {
 public:
  explicit TopmostUnder(Vec2 screen) : screen_(screen) {}
  GameObject* hit = nullptr;

  void enter(const WidgetVisit& v) override {
    // The point is converted for each visit, because it depends on the canvas the widget is drawn
    // in.
    if (!v.covers(v.canvas->screenToCanvas(screen_))) return;
    for (auto* g : v.object->getComponents<Graphic>())
      if (g->raycastTarget && g->isActiveAndEnabled()) {
        // Overwrites any earlier hit, since a later widget is drawn over it.
        hit = const_cast<GameObject*>(v.object);
        return;
      }
  }

 private:
  Vec2 screen_;
};

}  // namespace

GameObject* UiHitTest::topmost(Engine& engine, Vec2 screen) {
  TopmostUnder t(screen);
  WidgetWalk::walk(engine, t);
  return t.hit;
}

Button* UiHitTest::buttonFor(GameObject* widget) {
  // A disabled button does not end the climb; an enabled one further up can still be found.
  for (GameObject* o = widget; o; o = o->parent())
    if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

}  // namespace bc::platform
