/*
 * Converts between screen pixels and canvas units, all through scale(), and picks the canvases
 * that stand on their own.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"

namespace bc::platform {

float Canvas::scale() const {
  const auto& s = engine().screen();
  const float ui = s.uiScale > 0 ? s.uiScale : 1.0f;
  // A 540 pixel wide screen at UI scale 1.5 gives 540 / 1080 * 1.5 = 0.75 pixels per unit; at 960
  // pixels high, canvasRect() is then 720 by 1280.
  return s.width > 0 ? static_cast<float>(s.width) / kReferenceWidth * ui : ui;
}

Rect Canvas::canvasRect() const {
  const auto& s = engine().screen();
  const float ui = s.uiScale > 0 ? s.uiScale : 1.0f;
  if (s.width <= 0) return {0, 0, kReferenceWidth / ui, kReferenceHeight / ui};
  const float k = scale();
  return {0, 0, static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
  const float k = scale();
  // The y axis flips: screen y 0 is the top edge, which is the full canvas height.
  return {screen.x / k, (static_cast<float>(engine().screen().height) - screen.y) / k};
}

Vec2 Canvas::canvasToScreen(Vec2 c) const {
  const float k = scale();
  return {c.x * k, static_cast<float>(engine().screen().height) - c.y * k};
}

std::vector<Canvas*> Canvas::outermost(const Engine& engine) {
  std::vector<Canvas*> out;
  for (GameObject* r : engine.roots())
    if (r->activeInHierarchy())
      if (auto* c = r->getComponent<Canvas>(); c && c->enabled()) out.push_back(c);
  for (Component* comp : engine.componentsOfType(kTypeName)) {
    GameObject* o = &comp->gameObject();
    if (!o->parent()) continue;  // a root, taken above
    bool nested = false;
    // Any canvas above counts, even a disabled one, so its children do not become outermost.
    for (GameObject* up = o->parent(); up && !nested; up = up->parent()) nested = up->getComponent<Canvas>() != nullptr;
    if (!nested && comp->isActiveAndEnabled()) out.push_back(static_cast<Canvas*>(comp));
  }
  // Stable, so equal sort orders keep the roots-first order built above.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

}  // namespace bc::platform
