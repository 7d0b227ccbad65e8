#include "app/lib/AutoplayClicker.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ScreenAim.h"
#include "platform/ui/RectTransform.h"

namespace bc {

using platform::InputAction;
using platform::ScreenAim;
using platform::Vec2;

namespace {

constexpr int kDragsToReach = 8;
constexpr float kLongestDrag = 500;  // pixels per drag, as a thumb sweeps

}  // namespace

void AutoplayClicker::miss(const platform::GameObject& target, const std::string& why) {
  ++misses_[target.path() + ": " + why];
}

bool AutoplayClicker::aimAt(platform::GameObject& target, Vec2& point) {
  ScreenAim aim = ScreenAim::at(engine_, target);
  const bool world = target.getComponent<platform::RectTransform>() == nullptr;
  if (!aim.reaches() && world && aim.outcome != ScreenAim::Outcome::Hidden) {
    // Off screen, or under a bar at the screen's edge: bring it to the middle.
    if (bringIntoView(target)) aim = ScreenAim::at(engine_, target);
  }
  if (!aim.reaches()) {
    miss(target, aim.describe());
    return false;
  }
  point = aim.point;
  return true;
}

bool AutoplayClicker::click(platform::GameObject& target) {
  Vec2 p;
  if (!aimAt(target, p)) return false;
  engine_.input().queue(InputAction::at(InputAction::Kind::PointerDown, p));
  wait_(2 * kFrame);
  engine_.input().queue(InputAction::at(InputAction::Kind::PointerUp, p));
  engine_.input().queue(InputAction::at(InputAction::Kind::Tap, p));
  wait_(kFrame);
  ++clicks_;
  return true;
}

bool AutoplayClicker::hold(platform::GameObject& target, float seconds) {
  Vec2 p;
  if (!aimAt(target, p)) return false;
  engine_.input().queue(InputAction::at(InputAction::Kind::PointerDown, p));
  wait_(seconds);
  // A release on the button it was pressed on is a click as well.
  engine_.input().queue(InputAction::at(InputAction::Kind::PointerUp, p));
  engine_.input().queue(InputAction::at(InputAction::Kind::Tap, p));
  wait_(kFrame);
  ++holds_;
  return true;
}

void AutoplayClicker::drag(Vec2 from, Vec2 delta) {
  constexpr int kSteps = 12;
  engine_.input().queue(InputAction::at(InputAction::Kind::PointerDown, from));
  wait_(kFrame);
  for (int i = 0; i < kSteps; ++i) {
    InputAction a;
    a.kind = InputAction::Kind::Drag;
    a.delta = delta * (1.0f / kSteps);
    engine_.input().queue(a);
    wait_(kFrame);
  }
  engine_.input().queue(InputAction::at(InputAction::Kind::PointerUp, from + delta));
  // The camera glides a little after the finger lifts.
  wait_(1.0f);
  ++drags_;
}

bool AutoplayClicker::bringIntoView(platform::GameObject& target) {
  const auto& screen = engine_.screen();
  const Vec2 middle{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.55f};
  for (int i = 0; i < kDragsToReach; ++i) {
    ScreenAim aim = ScreenAim::at(engine_, target);
    if (aim.reaches()) return true;
    if (aim.outcome == ScreenAim::Outcome::Hidden) return false;
    // Dragging the ground moves what is under the finger with it: pull the
    // target's projected point toward the middle of the screen.
    Vec2 delta = middle - aim.point;
    const float length = delta.length();
    if (length < 1) return false;  // in the middle and still not reached: covered there
    if (length > kLongestDrag) delta = delta * (kLongestDrag / length);
    // Start the drag from a spot of ground, not from a widget.
    Vec2 from = middle - delta * 0.5f;
    if (ScreenAim::takerAt(engine_, from) && ScreenAim::takerAt(engine_, from)->getComponent<platform::RectTransform>())
      from = middle;
    drag(from, delta);
  }
  return ScreenAim::at(engine_, target).reaches();
}

}  // namespace bc
