/*
 * Drains the input queue and turns each action into polled state on the engine's Input, a call on
 * a widget or behaviour, or an engine notification. applyQueued clears the per-frame fields, takes
 * the batch, shows it to the recorder and feeds it to apply one action at a time. Taps go on to
 * routeTap, which asks the UI first and falls back to a physics raycast ending in tapObject.
 */
#include "platform/InputRouter.h"

#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {

GameObject* InputRouter::routeTap(Vec2 screenPoint) {
  if (GameObject* widget = UiHitTest::topmost(engine_, screenPoint)) {
    if (Button* b = UiHitTest::buttonFor(widget)) b->click();
    return widget;  // the widget took it, button or not
  }
  Camera* cam = engine_.mainCamera();
  if (!cam) return nullptr;
  auto hit = engine_.physics().raycast(cam->screenPointToRay(screenPoint));
  if (!hit) return nullptr;
  GameObject* obj = &hit->collider->gameObject();
  tapObject(obj);
  // Returned even if no behaviour on the object was live to receive the tap.
  return obj;
}

void InputRouter::tapObject(GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return;
  // Collected first: a tap handler may add or remove components.
  std::vector<Behaviour*> targets;
  for (auto& c : obj->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) targets.push_back(b);
  for (Behaviour* b : targets)
    if (b->isActiveAndEnabled()) b->onTap();
}

void InputRouter::apply(const InputAction& a) {
  using K = InputAction::Kind;
  Input& input = engine_.input();
  switch (a.kind) {
    case K::Tap:
      input.pointerPosition = a.point;
      routeTap(a.point);
      break;
    case K::PointerDown: {
      input.pointerHeld = true;
      input.pointerDownThisFrame = true;
      input.pointerPosition = a.point;
      // A press only puts the button down; click() comes from the Tap route.
      if (GameObject* w = UiHitTest::topmost(engine_, a.point))
        if (Button* b = UiHitTest::buttonFor(w)) b->pointerDown();
      break;
    }
    case K::PointerUp:
      input.pointerHeld = false;
      input.pointerUpThisFrame = true;
      input.pointerPosition = a.point;
      // Every pressed button hears the release, wherever the pointer is now.
      for (Component* c : engine_.componentsOfType(Button::kTypeName, false))
        if (auto* b = static_cast<Button*>(c); b->pressed()) b->pointerUp();
      break;
    case K::Drag:
      // Drags add up within a frame: (3,0) then (2,1) leave dragDelta at (5,1).
      input.dragDelta = input.dragDelta + a.delta;
      input.pointerPosition = input.pointerPosition + a.delta;
      break;
    case K::Pinch: input.pinchScale *= a.scale; break;
    case K::Key: input.keysPressed.push_back(a.text); break;
    case K::Text: input.typedText += a.text; break;
    case K::Pause: engine_.notifyPause(a.flag); break;
    case K::Focus: engine_.notifyFocus(a.flag); break;
    case K::Back: input.backPressed = true; break;
    case K::TypeObject:
      if (GameObject* o = engine_.findPath(a.path))
        if (auto* f = o->getComponent<InputField>()) f->submit(a.text);
      break;
  }
}

void InputRouter::applyQueued() {
  Input& input = engine_.input();
  input.beginFrame();
  // The queue is swapped out whole, so an action queued by a handler during the loop waits for the
  // next call.
  auto actions = input.takePending();
  if (input.recorder) input.recorder(actions);
  for (const auto& a : actions) apply(a);
}

}  // namespace bc::platform
