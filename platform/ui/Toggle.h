/*
 * Holds an on/off state and calls its listeners when it flips.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace bc::platform {

class Toggle : public Component {
  BC_COMPONENT(Toggle)
 public:
  bool interactable = true;
  std::vector<std::function<void(bool)>> listeners;
  bool isOn() const { return on_; }
  void setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // A copy, so that a listener may change the list while it is being called.
    auto l = listeners;
    for (auto& f : l) f(on);
  }
  void setIsOnWithoutNotify(bool on) { on_ = on; }
  void toggle() {
    if (interactable) setIsOn(!on_);
  }

 private:
  bool on_ = false;
};

}  // namespace bc::platform
