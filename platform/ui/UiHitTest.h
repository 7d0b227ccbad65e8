#pragma once

#include "platform/Vec.h"

namespace bc::platform {

class Engine;
class GameObject;
class Button;

// Finds what a screen point lands on in the widget trees, in the walk the
// window draws them in (WidgetWalk): what is drawn on top takes the tap.
class UiHitTest {
 public:
  // The topmost widget whose graphic takes taps, or nullptr.
  static GameObject* topmost(Engine& engine, Vec2 screen);
  // The button that would take a tap on that widget (itself or a parent).
  static Button* buttonFor(GameObject* widget);
};

}  // namespace bc::platform
