#include "platform/ui/UiHitTest.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {

namespace {

void visit(GameObject* o, Vec2 p, GameObject*& hit) {
  if (!o->activeInHierarchy()) return;
  if (auto* rt = o->getComponent<RectTransform>()) {
    for (auto* g : o->getComponents<Graphic>())
      if (g->raycastTarget && g->isActiveAndEnabled() && rt->canvasRect().contains(p)) {
        hit = o;
        break;
      }
  }
  for (GameObject* c : o->children()) visit(c, p, hit);
}

}  // namespace

GameObject* UiHitTest::topmost(Engine& engine, Vec2 screen) {
  GameObject* best = nullptr;
  for (Canvas* c : Canvas::outermost(engine)) {
    GameObject* hit = nullptr;
    visit(&c->gameObject(), c->screenToCanvas(screen), hit);
    if (hit) best = hit;
  }
  return best;
}

Button* UiHitTest::buttonFor(GameObject* widget) {
  for (GameObject* o = widget; o; o = o->parent())
    if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

}  // namespace bc::platform
