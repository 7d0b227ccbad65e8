#include "frontend/PanelAnimations.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace bc::frontend {

void PanelAnimations::beginFrame(double seconds) {
  ++frame_;
  dt_ = static_cast<float>(std::clamp(seconds - last_, 0.0, 0.1));
  last_ = seconds;
}

PanelAnimations::Look PanelAnimations::look(const platform::GameObject& o, const platform::Animator& a,
                                            bool reduceMotion) {
  // Reduced motion: panels just appear and go, no grow or bounce.
  if (reduceMotion) return Look{};
  auto [it, fresh] = states_.try_emplace(o.id());
  State& s = it->second;
  if (fresh) s.t = 0;
  s.frame = frame_;
  const float target = a.getBool("close") ? 0.0f : 1.0f;
  const float step = dt_ / kSeconds;
  s.t = target > s.t ? std::min(target, s.t + step) : std::max(target, s.t - step);
  const float t = s.t;
  // Ease out with a small overshoot when opening; plain ease when closing.
  const float back = 1 + 2.2f * std::pow(t - 1, 3.0f) + 1.2f * std::pow(t - 1, 2.0f);
  Look l;
  l.scale = target > 0 ? 0.85f + 0.15f * back : 0.9f + 0.1f * t;
  l.alpha = std::clamp(t * 1.6f, 0.0f, 1.0f);
  return l;
}

void PanelAnimations::endFrame() {
  for (auto it = states_.begin(); it != states_.end();)
    it = it->second.frame == frame_ ? std::next(it) : states_.erase(it);
}

}  // namespace bc::frontend
