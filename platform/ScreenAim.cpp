#include "platform/ScreenAim.h"

#include <array>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/WidgetWalk.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {

namespace {

bool within(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

bool onScreen(Engine& engine, Vec2 p) {
  const auto& s = engine.screen();
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(s.width) && p.y < static_cast<float>(s.height);
}

// A click on a widget reaches it when the button that takes it is the
// widget's own (the widget, or a button it is part of, such as a label), or
// when the hit lands inside the widget and no button of its children takes it.
bool widgetReached(GameObject& target, GameObject* hit) {
  if (!hit) return false;
  if (Button* b = UiHitTest::buttonFor(hit)) return within(&target, &b->gameObject());
  return within(hit, &target);
}

ScreenAim aimWidget(Engine& engine, GameObject& target) {
  ScreenAim aim;
  // Where the window draws it, scrolling included; not met: not drawn.
  const auto drawn = WidgetWalk::find(engine, target);
  if (!drawn) return aim;
  const Rect r = WidgetWalk::visibleArea(*drawn);
  if (r.w <= 0 || r.h <= 0) return aim;  // scrolled out of its list
  aim.point = drawn->canvas->canvasToScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  if (!onScreen(engine, aim.point)) {
    aim.outcome = ScreenAim::Outcome::OffScreen;
    return aim;
  }
  GameObject* hit = UiHitTest::topmost(engine, aim.point);
  if (widgetReached(target, hit)) {
    aim.outcome = ScreenAim::Outcome::Reaches;
  } else if (hit) {
    aim.outcome = ScreenAim::Outcome::Covered;
    Button* b = UiHitTest::buttonFor(hit);
    aim.onTop = b ? &b->gameObject() : hit;
  } else {
    aim.outcome = ScreenAim::Outcome::Hidden;  // nothing there takes taps: not drawn or not a tap target
  }
  return aim;
}

ScreenAim aimWorld(Engine& engine, GameObject& target) {
  ScreenAim aim;
  Camera* cam = engine.mainCamera();
  Collider* col = target.getComponentInChildren<Collider>();
  if (!cam || !col) return aim;
  const Vec3 centre = col->worldCenter();
  const float radius = col->boundingRadius();
  // The centre first, then a ring at half the radius in the camera's plane.
  const Vec3 right = cam->gameObject().right();
  const Vec3 up = cam->gameObject().rotation().rotate({0, 1, 0});
  const std::array<Vec2, 9> offsets = {Vec2{0, 0},    {0.5f, 0},     {-0.5f, 0},    {0, 0.5f},    {0, -0.5f},
                                       {0.35f, 0.35f}, {-0.35f, 0.35f}, {0.35f, -0.35f}, {-0.35f, -0.35f}};
  bool anyInView = false;
  ScreenAim firstCovered;
  for (Vec2 off : offsets) {
    const Vec3 world = centre + right * (off.x * radius) + up * (off.y * radius);
    const Vec3 s = cam->worldToScreenPoint(world);
    const Vec2 p{s.x, s.y};
    if (s.z <= 0 || !onScreen(engine, p)) continue;
    anyInView = true;
    GameObject* taker = ScreenAim::takerAt(engine, p);
    if (taker && within(taker, &target)) {
      aim.outcome = ScreenAim::Outcome::Reaches;
      aim.point = p;
      return aim;
    }
    if (taker && firstCovered.outcome != ScreenAim::Outcome::Covered) {
      firstCovered.outcome = ScreenAim::Outcome::Covered;
      firstCovered.point = p;
      firstCovered.onTop = taker;
    }
  }
  if (firstCovered.outcome == ScreenAim::Outcome::Covered) return firstCovered;
  if (!anyInView) {
    aim.outcome = ScreenAim::Outcome::OffScreen;
    const Vec3 s = cam->worldToScreenPoint(centre);
    aim.point = {s.x, s.y};
  }
  return aim;
}

}  // namespace

GameObject* ScreenAim::takerAt(Engine& engine, Vec2 screen) {
  if (GameObject* w = UiHitTest::topmost(engine, screen)) {
    if (Button* b = UiHitTest::buttonFor(w)) return &b->gameObject();
    return w;
  }
  Camera* cam = engine.mainCamera();
  if (!cam) return nullptr;
  auto hit = engine.physics().raycast(cam->screenPointToRay(screen));
  return hit ? &hit->collider->gameObject() : nullptr;
}

ScreenAim ScreenAim::at(Engine& engine, GameObject& target) {
  if (!target.activeInHierarchy()) return {};
  if (target.getComponent<RectTransform>()) return aimWidget(engine, target);
  return aimWorld(engine, target);
}

std::string ScreenAim::describe() const {
  switch (outcome) {
    case Outcome::Reaches: return "reachable";
    case Outcome::Covered: return "covered by " + (onTop ? onTop->path() : std::string("something"));
    case Outcome::OffScreen: return "off screen";
    case Outcome::Hidden: return "not shown or takes no taps";
  }
  return "";
}

}  // namespace bc::platform
