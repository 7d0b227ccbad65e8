#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Vec.h"

namespace bc::platform {
class Engine;
class GameObject;
}  // namespace bc::platform

namespace bc {

// The autoplay player's hand: clicks, holds and drags at screen points, the
// way the window turns a mouse into input actions. It aims through
// ScreenAim, so what a player could not click cannot be clicked here either;
// such a miss is remembered as a finding instead.
class AutoplayClicker {
 public:
  // Lets simulated time pass (the player's loop steps frames and checks).
  using Wait = std::function<void(float seconds)>;
  static constexpr float kFrame = 1.0f / 60.0f;

  AutoplayClicker(platform::Engine& engine, Wait wait) : engine_(engine), wait_(std::move(wait)) {}

  // Press and release on the object, as a quick mouse click. A world object
  // out of view is first brought into view by dragging the camera. False,
  // with the reason kept in misses(), when the click would not reach it.
  bool click(platform::GameObject& target);
  // Press, keep the button down for `seconds`, release.
  bool hold(platform::GameObject& target, float seconds);
  // Drags the farm so that a world object comes into view; false when it
  // stays out of view after a few drags.
  bool bringIntoView(platform::GameObject& target);
  // One drag from a screen point by a delta, spread over a few frames.
  void drag(platform::Vec2 from, platform::Vec2 delta);

  // What could not be clicked and why, with how often: "Farm/X: covered by Y".
  const std::map<std::string, int>& misses() const { return misses_; }
  int clicks() const { return clicks_; }
  int holds() const { return holds_; }
  int drags() const { return drags_; }

 private:
  bool aimAt(platform::GameObject& target, platform::Vec2& point);
  void miss(const platform::GameObject& target, const std::string& why);

  platform::Engine& engine_;
  Wait wait_;
  std::map<std::string, int> misses_;
  int clicks_ = 0, holds_ = 0, drags_ = 0;
};

}  // namespace bc
