#pragma once

#include <cstdint>
#include <unordered_map>

namespace bc::platform {
class GameObject;
class Animator;
}  // namespace bc::platform

namespace bc::frontend {

// The open and close motion of panels. A widget with an animator pops in
// when it appears (a quick grow with a little overshoot and a fade) and
// shrinks away once its "close" cue is set, until the game hides it.
class PanelAnimations {
 public:
  struct Look {
    float scale = 1;
    float alpha = 1;
  };
  static constexpr float kSeconds = 0.18f;

  void beginFrame(double seconds);
  Look look(const platform::GameObject& o, const platform::Animator& a, bool reduceMotion = false);
  // Forgets widgets that were not drawn this frame, so they pop in again.
  void endFrame();

 private:
  struct State {
    float t = 0;
    std::int64_t frame = 0;
  };
  std::unordered_map<std::uint64_t, State> states_;
  std::int64_t frame_ = 0;
  float dt_ = 0;
  double last_ = 0;
};

}  // namespace bc::frontend
